/*
 * Serves the virtual mouse over a named pipe. An accept thread waits on one listening instance and
 * opens the next before handing a connected one to a thread of its own; these threads are kept in
 * connections_ under mutex_. Each connection reads request frames and, as HandleRequest decides,
 * replies, disconnects, replies and quits, or streams events. Stop sets a manual-reset event that
 * ends every wait, then joins the acceptor before the connection threads.
 */
#include "support/vmouse/win32/pipe_server.h"

#include <deque>
#include <utility>

#include "support/vmouse/service/pipe_protocol.h"

namespace mouse::vmouse::win32 {

namespace {

constexpr DWORD kPipeBuffer = 64 * 1024;

// Events queued for one subscriber; the service's thread adds, the
// connection thread takes.
class EventQueue {
 public:
  // The event is auto-reset: a wake clears the signal, and TakeAll then drains every event pushed
  // before it, so one signal can carry several events.
  EventQueue() : signal_(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}
  void Push(const MouseEvent& event) {
    {
      std::lock_guard lock(mutex_);
      events_.push_back(event);
    }
    SetEvent(signal_.get());
  }
  std::deque<MouseEvent> TakeAll() {
    std::lock_guard lock(mutex_);
    // Swapping the deque out under the lock lets frames be written without holding it, so Push
    // does not wait for pipe writes.
    return std::exchange(events_, {});
  }
  HANDLE Signal() const { return signal_.get(); }

 private:
  std::mutex mutex_;
  std::deque<MouseEvent> events_;
  framework::KernelHandle signal_;
};

}  // namespace

PipeServer::PipeServer(VirtualMouseService& service, std::u16string name,
                       std::function<void()> onQuit)
    : service_(service),
      path_(PipePath(name)),
      onQuit_(std::move(onQuit)),
      stop_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

PipeServer::~PipeServer() { Stop(); }

HANDLE PipeServer::CreateInstance(bool first) const {
  const DWORD openMode =
      PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | (first ? FILE_FLAG_FIRST_PIPE_INSTANCE : 0);
  return CreateNamedPipeW(path_.c_str(), openMode, PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT,
                          PIPE_UNLIMITED_INSTANCES, kPipeBuffer, kPipeBuffer, 0, nullptr);
}

bool PipeServer::Start() {
  framework::FileHandle first(CreateInstance(true));
  if (!first) {
    return false;
  }
  acceptor_ =
      std::thread([this, pipe = std::move(first)]() mutable { AcceptLoop(std::move(pipe)); });
  return true;
}

void PipeServer::Stop() {
  SetEvent(stop_.get());
  if (acceptor_.joinable()) {
    acceptor_.join();
  }
  std::lock_guard lock(mutex_);
  for (auto& connection : connections_) {
    if (connection->Thread.joinable()) {
      connection->Thread.join();
    }
  }
  connections_.clear();
}

void PipeServer::ReapFinished() {
  std::lock_guard lock(mutex_);
  for (auto it = connections_.begin(); it != connections_.end();) {
    if ((*it)->Done) {
      (*it)->Thread.join();
      it = connections_.erase(it);
    } else {
      ++it;
    }
  }
}

void PipeServer::AcceptLoop(framework::FileHandle pipe) {
  framework::KernelHandle event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  while (pipe) {
    OVERLAPPED overlapped{};
    overlapped.hEvent = event.get();
    // In overlapped mode, ERROR_PIPE_CONNECTED means a client arrived between CreateNamedPipe and
    // this call. ERROR_IO_PENDING waits for a client or the stop event, and any other error leaves
    // connected false.
    bool connected = ConnectNamedPipe(pipe.get(), &overlapped) != FALSE;
    if (!connected) {
      const DWORD error = GetLastError();
      if (error == ERROR_PIPE_CONNECTED) {
        connected = true;
      } else if (error == ERROR_IO_PENDING) {
        connected =
            FinishOverlapped(pipe.get(), overlapped, FALSE, stop_.get(), INFINITE).has_value();
      }
    }
    if (WaitForSingleObject(stop_.get(), 0) == WAIT_OBJECT_0) {
      return;
    }
    // The next listening instance exists before this connection can end:
    // with no instance at all the pipe's name would vanish for a moment, and
    // a client connecting then would take the running virtual mouse for
    // absent.
    framework::FileHandle next(CreateInstance(false));
    if (connected) {
      ReapFinished();
      auto connection = std::make_unique<Connection>();
      Connection* self = connection.get();
      // The release leaves the handle to the connection thread alone, which closes it. self stays
      // valid because the Connection lives in connections_ until ReapFinished or Stop joins its
      // thread.
      HANDLE client = pipe.release();
      connection->Thread = std::thread([this, self, client] {
        Serve(client);
        DisconnectNamedPipe(client);
        CloseHandle(client);
        self->Done = true;
      });
      std::lock_guard lock(mutex_);
      connections_.push_back(std::move(connection));
    }
    // A failed CreateInstance leaves next empty, which ends the loop, and no further clients are
    // accepted.
    pipe = std::move(next);
  }
}

void PipeServer::Serve(HANDLE pipe) {
  for (;;) {
    const std::optional<std::string> request = ReadFrame(pipe, stop_.get());
    if (!request) {
      return;
    }
    const HandledRequest handled = HandleRequest(service_, *request);
    switch (handled.Next) {
      case HandledRequest::Then::kDisconnect:
        return;
      case HandledRequest::Then::kReply:
        if (!WriteFrame(pipe, handled.Response, stop_.get())) {
          return;
        }
        break;
      case HandledRequest::Then::kReplyQuit:
        if (WriteFrame(pipe, handled.Response, stop_.get())) {
          // Waits up to one second for the client to close its end before onQuit_ runs; a failed
          // reply skips the wait.
          AwaitClientClose(pipe, 1000);
        }
        if (onQuit_) {
          onQuit_();
        }
        return;
      case HandledRequest::Then::kReplySubscribe:
        StreamEvents(pipe);
        return;
    }
  }
}

void PipeServer::AwaitClientClose(HANDLE pipe, DWORD timeoutMs) {
  framework::KernelHandle event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  OVERLAPPED overlapped{};
  overlapped.hEvent = event.get();
  char ignored = 0;
  const BOOL started = ReadFile(pipe, &ignored, 1, nullptr, &overlapped);
  FinishOverlapped(pipe, overlapped, started, stop_.get(), timeoutMs);
}

void PipeServer::StreamEvents(HANDLE pipe) {
  EventQueue queue;
  // The callback runs on the service's thread and only queues, so this connection's thread is the
  // only one writing to the pipe.
  const int id = service_.Subscribe([&queue](const MouseEvent& event) { queue.Push(event); });
  // A subscriber sends nothing more: a read that completes means it closed.
  framework::KernelHandle readEvent(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  OVERLAPPED overlapped{};
  overlapped.hEvent = readEvent.get();
  char ignored = 0;
  bool reading = false;
  if (WriteFrame(pipe, StateResponse(service_.Plugged(), service_.HostPresent()), stop_.get())) {
    const BOOL started = ReadFile(pipe, &ignored, 1, nullptr, &overlapped);
    reading = started || GetLastError() == ERROR_IO_PENDING;
    HANDLE waits[3] = {queue.Signal(), readEvent.get(), stop_.get()};
    while (reading) {
      const DWORD woke = WaitForMultipleObjects(3, waits, FALSE, INFINITE);
      // Anything but the queue signal ends the stream: the client's read completing, stop, or a
      // failed wait.
      if (woke != WAIT_OBJECT_0) {
        break;
      }
      bool written = true;
      for (const MouseEvent& event : queue.TakeAll()) {
        written = written && WriteFrame(pipe, EncodeEvent(event), stop_.get());
      }
      if (!written) {
        break;
      }
    }
  }
  service_.Unsubscribe(id);
  if (reading) {
    DWORD moved = 0;
    // The pending one-byte read uses ignored and overlapped on this stack, so it is cancelled and
    // waited for before they go out of scope.
    CancelIo(pipe);
    GetOverlappedResult(pipe, &overlapped, &moved, TRUE);
  }
}

}  // namespace mouse::vmouse::win32
