#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace devserver {

// A deadline for the request headers of a server's connections. cpp-httplib only times out
// single reads, so a client that sends half a header and then a byte now and then keeps a
// worker thread for as long as it likes; a few such clients take them all. This watches the
// sockets connected to the server's port and shuts down those that keep the server waiting
// for the rest of their headers longer than the deadline (a connection still queued for a
// thread is not counted); the server then closes them and its thread is free again.
// The server must serve one request per connection (no keep-alive), so that "headers read"
// is final for a connection.
class HeaderDeadline {
 public:
  explicit HeaderDeadline(std::chrono::milliseconds deadline) : deadline_(deadline) {}
  ~HeaderDeadline() { Stop(); }
  HeaderDeadline(const HeaderDeadline&) = delete;
  HeaderDeadline& operator=(const HeaderDeadline&) = delete;

  // Starts watching the connections to `port`.
  void Start(int port);
  void Stop();
  // The server read the headers of the connection from this peer port: it is left alone.
  void HeadersRead(int peerPort);

 private:
  using Clock = std::chrono::steady_clock;
  struct Connection {
    Clock::time_point waitingSince;  // when the server last had nothing of it left to read
    bool headersRead = false;
  };

  void Watch();
  void Scan();

  std::chrono::milliseconds deadline_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::map<unsigned long, Connection> connections_;   // by socket inode: fd numbers are reused
  std::map<int, Clock::time_point> headersReadBy_;    // peer ports not yet matched to a socket
};

}  // namespace devserver
