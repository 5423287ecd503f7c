#include "tools/devserver/DevServer.h"

#include <sys/socket.h>

#include <chrono>
#include <utility>

namespace devserver {
namespace {
constexpr const char* kHost = "127.0.0.1";
}

DevServer::DevServer(std::string dataFile) : dataFile_(std::move(dataFile)) {
  // httplib's default SO_REUSEPORT would let a second server share the port and take part
  // of the traffic; SO_REUSEADDR alone allows a quick restart but refuses a second listener.
  server_.set_socket_options([](socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
  });
  server_.set_payload_max_length(kMaxBodyBytes);
  server_.set_keep_alive_max_count(1);
  server_.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
    headerDeadline_.HeadersRead(request.remote_port);
    return httplib::Server::HandlerResponse::Unhandled;
  });
  RegisterGameRoutes();
}

DevServer::~DevServer() { Stop(); }

void DevServer::Handle(const std::string& path, Handler handler) {
  // httplib takes a regular expression; exact paths must not be read as patterns.
  std::string pattern;
  for (char c : path) {
    if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) pattern += '\\';
    pattern += c;
  }
  server_.Get(pattern, std::move(handler));
}

bool DevServer::Start(int port) {
  if (Running() || port < 0 || port > 65535) return false;
  int bound = port == 0 ? server_.bind_to_any_port(kHost) : (server_.bind_to_port(kHost, port) ? port : -1);
  if (bound <= 0) return false;
  port_ = bound;
  headerDeadline_.Start(port_);
  // Connections that arrive before the loop runs wait in the listen backlog, but stop()
  // only works once the loop has begun, so wait for that (or for the loop's early end).
  loopEnded_ = false;
  thread_ = std::thread([this] {
    server_.listen_after_bind();
    loopEnded_ = true;
  });
  while (!server_.is_running() && !loopEnded_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

void DevServer::Stop() {
  if (!thread_.joinable()) return;
  server_.stop();
  thread_.join();
  headerDeadline_.Stop();
}

std::string DevServer::BaseUrl() const { return std::string("http://") + kHost + ":" + std::to_string(port_); }

void DevServer::RegisterGameRoutes() {}

}  // namespace devserver
