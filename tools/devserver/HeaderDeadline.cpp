#include "tools/devserver/HeaderDeadline.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace devserver {
namespace {

constexpr auto kScanInterval = std::chrono::milliseconds(50);

int PortOf(const sockaddr_in& address) { return ntohs(address.sin_port); }

}  // namespace

void HeaderDeadline::Start(int port) {
  Stop();
  port_ = port;
  stopping_ = false;
  thread_ = std::thread([this] { Watch(); });
}

void HeaderDeadline::Stop() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void HeaderDeadline::HeadersRead(int peerPort) {
  std::lock_guard<std::mutex> lock(mutex_);
  headersReadBy_[peerPort] = Clock::now();
}

void HeaderDeadline::Watch() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!wake_.wait_for(lock, kScanInterval, [this] { return stopping_; })) Scan();
}

void HeaderDeadline::Scan() {
  const Clock::time_point now = Clock::now();
  std::set<unsigned long> present;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
    int fd = std::atoi(entry.path().filename().c_str());
    struct stat info {};
    sockaddr_in local{}, peer{};
    socklen_t localLength = sizeof(local), peerLength = sizeof(peer);
    // Only connections accepted on our port: the listening socket has no peer, and our
    // own clients' sockets have the port as their peer, not as their local end.
    if (fstat(fd, &info) != 0 || !S_ISSOCK(info.st_mode) ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLength) != 0 || local.sin_family != AF_INET ||
        PortOf(local) != port_ || getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0)
      continue;
    present.insert(info.st_ino);
    Connection& c = connections_.try_emplace(info.st_ino, Connection{now}).first->second;
    if (auto read = headersReadBy_.find(PortOf(peer)); read != headersReadBy_.end()) {
      c.headersRead = true;
      headersReadBy_.erase(read);
    }
    if (c.headersRead) continue;
    // Bytes the server has not read mean the connection waits for a free thread: the
    // deadline runs only while the server has read all there is and waits on the client.
    int unread = 0;
    if (ioctl(fd, FIONREAD, &unread) != 0 || unread > 0) {
      c.waitingSince = now;
    } else if (now - c.waitingSince > deadline_) {
      shutdown(fd, SHUT_RDWR);  // the server's read fails and it closes the socket
      c.headersRead = true;     // once is enough
    }
  }
  std::erase_if(connections_, [&](const auto& c) { return !present.count(c.first); });
  // A peer port whose connection closed before a scan saw it must not excuse a later one.
  std::erase_if(headersReadBy_, [&](const auto& p) { return now - p.second > 2 * deadline_; });
}

}  // namespace devserver
