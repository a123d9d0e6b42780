/*
 * Takes both posting functions by value and moves them into members.
 */
#include "ui/MainAppProgressController.hpp"

MainAppProgressController::MainAppProgressController(Post post_async, Post post_blocking)
    : post_async_(std::move(post_async)), post_blocking_(std::move(post_blocking))
{
}
