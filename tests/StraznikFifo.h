// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Watches FIFOs from a thread of its own, so that a test of a text that names
// a file fails instead of hanging when something opens that file. A writer's
// non-blocking open of a FIFO succeeds only while a reader holds it open or
// waits in its open, so a reader is seen within a few milliseconds; the
// writer's open and close then let that reader go on with an empty file.

#include <QStringList>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class StraznikFifo {
public:
    // The FIFOs must exist (mkfifo below).
    explicit StraznikFifo(const QStringList& paths) : m_paths(paths), m_thread([this] { run(); }) {}
    ~StraznikFifo() {
        m_stop = true;
        m_thread.join();
    }
    StraznikFifo(const StraznikFifo&) = delete;
    StraznikFifo& operator=(const StraznikFifo&) = delete;

    // The FIFOs that something opened for reading, each once.
    QStringList opened() const {
        std::lock_guard lock(m_mutex);
        return m_opened;
    }

    static bool mkfifo(const QString& path) { return ::mkfifo(path.toLocal8Bit(), 0600) == 0; }

private:
    void run() {
        while (!m_stop) {
            for (const QString& path : m_paths) {
                const int fd = ::open(path.toLocal8Bit(), O_WRONLY | O_NONBLOCK);
                if (fd < 0)
                    continue; // ENXIO: nobody reads it
                ::close(fd);
                std::lock_guard lock(m_mutex);
                if (!m_opened.contains(path))
                    m_opened << path;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    const QStringList m_paths;
    mutable std::mutex m_mutex;
    QStringList m_opened;
    std::atomic<bool> m_stop{false};
    std::thread m_thread; // last: it starts once the rest is made
};
