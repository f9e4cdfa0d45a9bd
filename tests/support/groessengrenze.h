#pragma once

// A full disk for one test: while the object lives, no file of this process can grow beyond
// `bytes` (a write past it fails with EFBIG instead of ending the process). Each test runs in
// a process of its own, so the limit never reaches another test.

#include <sys/resource.h>

#include <csignal>

namespace bw::test {

class Groessengrenze {
public:
    explicit Groessengrenze(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &vorher_);
        signal_vorher_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit grenze = vorher_;
        grenze.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &grenze);
    }
    ~Groessengrenze() {
        ::setrlimit(RLIMIT_FSIZE, &vorher_);
        std::signal(SIGXFSZ, signal_vorher_);
    }
    Groessengrenze(const Groessengrenze&) = delete;
    Groessengrenze& operator=(const Groessengrenze&) = delete;

private:
    rlimit vorher_{};
    void (*signal_vorher_)(int) = SIG_DFL;
};

}  // namespace bw::test
