#pragma once

namespace vantrek::relay {

// A descriptor that a waiting thread polls beside its sockets, so that another thread can wake it at once
// (an eventfd).
class WakeUp {
  public:
    WakeUp();
    ~WakeUp();
    WakeUp(const WakeUp&) = delete;
    WakeUp& operator=(const WakeUp&) = delete;

    int Descriptor() const { return fd_; }
    // Makes the descriptor readable; safe from any thread.
    void Signal();
    // Makes it unreadable again, once the woken thread is about to look for what woke it.
    void Clear();

  private:
    int fd_;
};

}  // namespace vantrek::relay
