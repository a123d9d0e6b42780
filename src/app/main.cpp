/*
 * Passes the arguments to tessary_main and returns its result as exit status.
 */
#include "app/Application.hpp"

int main(int argc, char** argv)
{
    return tessary_main(argc, argv);
}
