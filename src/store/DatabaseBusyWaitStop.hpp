#pragma once

#include "store/DatabaseManager.hpp"

#include <atomic>

// For its lifetime, a raised stop flag ends every wait of the manager's
// statements for another connection's lock (see set_busy_wait_stop). The
// flag must outlive the guard.
class DatabaseBusyWaitStop {
public:
    DatabaseBusyWaitStop(DatabaseManager& database, const std::atomic<bool>& stop) : database_(database)
    {
        database_.set_busy_wait_stop(&stop);
    }
    ~DatabaseBusyWaitStop() { database_.set_busy_wait_stop(nullptr); }
    DatabaseBusyWaitStop(const DatabaseBusyWaitStop&) = delete;
    DatabaseBusyWaitStop& operator=(const DatabaseBusyWaitStop&) = delete;

private:
    DatabaseManager& database_;
};
