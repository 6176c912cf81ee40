// A named pipe for tests of readers that must not wait for a writer. Should a reader wait in
// spite of that, a writer comes after a bound and goes at once: the reader sees an empty pipe,
// and the test fails instead of hanging.
#pragma once

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class FifoSorvegliata {
public:
    explicit FifoSorvegliata(std::string percorso) : percorso(std::move(percorso)) {
        creata = ::mkfifo(this->percorso.c_str(), 0600) == 0;
        if (creata) guardia = std::thread([this] { sorveglia(); });
    }
    ~FifoSorvegliata() {
        {
            std::lock_guard<std::mutex> blocco(mutex);
            finito = true;
        }
        cambio.notify_all();
        if (guardia.joinable()) guardia.join();
    }
    FifoSorvegliata(const FifoSorvegliata&) = delete;
    FifoSorvegliata& operator=(const FifoSorvegliata&) = delete;

    bool creata = false;

    // Whether a reader was found waiting on the pipe.
    bool lettoreInAttesa() {
        std::lock_guard<std::mutex> blocco(mutex);
        return sbloccato;
    }

private:
    void sorveglia() {
        std::unique_lock<std::mutex> blocco(mutex);
        while (!finito) {
            if (cambio.wait_for(blocco, std::chrono::seconds(5), [this] { return finito; })) return;
            // Without a reader this open fails (ENXIO) and changes nothing.
            const int fd = ::open(percorso.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                sbloccato = true;
                ::close(fd);
            }
        }
    }

    std::string percorso;
    std::mutex mutex;
    std::condition_variable cambio;
    bool finito = false;
    bool sbloccato = false;
    std::thread guardia;
};
