#include "storage/StorageMoveBatch.hpp"

StorageMoveBatch::~StorageMoveBatch() = default;
