/*
 * Serves the device end of the simulated collections' named pipes on one thread. Public calls
 * queue a job under jobsMutex_ and set wake_; the thread waits on wake_ and on every channel with
 * an overlapped connect or read under way, drains the job queue when woken, and otherwise finishes
 * the operation that completed. A channel moves from listening (a connect pending) to connected
 * (an 8-byte ticket read pending) to dropped, and dropped channels are erased after each wake.
 * Each connection at once starts a fresh listening instance on the same path.
 */
#include "channel_server.h"

namespace mouse::hidsim {

namespace {

// How long a report may take to enter a channel whose host does not read.
constexpr DWORD kWriteLimitMs = 2000;
// The size of each pipe instance's buffer in each direction.
constexpr DWORD kPipeBufferBytes = 4096;

}  // namespace

// Ticket is the target of the pending overlapped read, so the Channel must stay at one address
// while a read is under way; channels_ holds unique_ptrs in a list for that reason.
struct ChannelServer::Channel {
  CollectionId Id;
  std::wstring Path;
  framework::FileHandle Pipe;
  framework::KernelHandle Event;
  OVERLAPPED Overlapped{};
  bool Connected = false;
  bool Pending = false;  // an operation is under way; its event will be set
  bool Dropped = false;
  std::uint64_t Ticket = 0;
};

ChannelServer::ChannelServer(Events events)
    : events_(std::move(events)), wake_(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {
  thread_.reset(CreateThread(nullptr, 0, &ChannelServer::ThreadEntry, this, 0, nullptr));
}

ChannelServer::~ChannelServer() {
  {
    std::lock_guard lock(jobsMutex_);
    // stopping_ is set under the lock, so the server thread reads it only after running every job
    // queued before it; the destructor then blocks until all channels are dropped.
    stopping_ = true;
  }
  SetEvent(wake_.get());
  WaitForSingleObject(thread_.get(), INFINITE);
}

DWORD WINAPI ChannelServer::ThreadEntry(void* self) {
  static_cast<ChannelServer*>(self)->Serve();
  return 0;
}

void ChannelServer::Serve() {
  for (;;) {
    std::vector<HANDLE> waits{wake_.get()};
    // owners[0] is a null placeholder for wake_, so a wait index maps directly to its channel.
    std::vector<Channel*> owners{nullptr};
    for (const auto& channel : channels_) {
      if (channel->Pending && waits.size() < MAXIMUM_WAIT_OBJECTS) {
        waits.push_back(channel->Event.get());
        owners.push_back(channel.get());
      }
    }
    const DWORD woke =
        WaitForMultipleObjects(static_cast<DWORD>(waits.size()), waits.data(), FALSE, INFINITE);
    const DWORD index = woke - WAIT_OBJECT_0;
    if (index == 0) {
      RunJobs();
      std::lock_guard lock(jobsMutex_);
      if (stopping_) {
        for (const auto& channel : channels_) {
          Drop(*channel);
        }
        channels_.clear();
        return;
      }
    } else if (index < owners.size()) {
      Completed(*owners[index]);
    }
    // Drop only marks a channel, and the loops over channels_ inside jobs and callbacks must not
    // erase while iterating, so removal waits until here.
    channels_.remove_if([](const auto& channel) { return channel->Dropped; });
  }
}

void ChannelServer::RunJobs() {
  for (;;) {
    Job job;
    {
      std::lock_guard lock(jobsMutex_);
      if (jobs_.empty()) {
        return;
      }
      // The job is taken under the lock but run without it, so callers can keep queueing while the
      // work runs.
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job.Work();
    if (job.Done != nullptr) {
      SetEvent(job.Done);
    }
  }
}

// The caller blocks until the server thread has run the work, so this must never be called from
// the server thread, which includes the Events callbacks; it would wait forever.
void ChannelServer::RunOnServer(std::function<void()> work) {
  framework::KernelHandle done(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  {
    std::lock_guard lock(jobsMutex_);
    jobs_.push_back({std::move(work), done.get()});
  }
  SetEvent(wake_.get());
  WaitForSingleObject(done.get(), INFINITE);
}

// Nothing waits here, so the report goes out later and the caller learns nothing of its result.
void ChannelServer::PostToServer(std::function<void()> work) {
  {
    std::lock_guard lock(jobsMutex_);
    jobs_.push_back({std::move(work), nullptr});
  }
  SetEvent(wake_.get());
}

void ChannelServer::Listen(CollectionId id, const std::wstring& path) {
  RunOnServer([this, id, path] { StartListening(id, path); });
}

void ChannelServer::Break(CollectionId id) {
  // The listening instance of the collection is dropped too, so no further opens are accepted
  // until Listen is called again.
  RunOnServer([this, id] {
    for (const auto& channel : channels_) {
      if (channel->Id == id) {
        Drop(*channel);
      }
    }
  });
}

void ChannelServer::BreakAll() {
  RunOnServer([this] {
    for (const auto& channel : channels_) {
      Drop(*channel);
    }
  });
}

void ChannelServer::Send(CollectionId id, std::vector<std::uint8_t> report) {
  RunOnServer([this, id, report = std::move(report)] {
    for (const auto& channel : channels_) {
      // An instance still waiting for an open is not Connected and gets no report.
      if (channel->Id == id && channel->Connected && !channel->Dropped) {
        WriteReport(*channel, report);
      }
    }
  });
}

void ChannelServer::SendLater(CollectionId id, std::vector<std::uint8_t> report) {
  PostToServer([this, id, report = std::move(report)] {
    for (const auto& channel : channels_) {
      if (channel->Id == id && channel->Connected && !channel->Dropped) {
        WriteReport(*channel, report);
      }
    }
  });
}

void ChannelServer::StartListening(CollectionId id, const std::wstring& path) {
  auto channel = std::make_unique<Channel>();
  channel->Id = id;
  channel->Path = path;
  channel->Event.reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  // PIPE_UNLIMITED_INSTANCES lets several instances share one path, one per open by the host.
  channel->Pipe.reset(CreateNamedPipeW(path.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED,
                                       PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE | PIPE_WAIT,
                                       PIPE_UNLIMITED_INSTANCES, kPipeBufferBytes, kPipeBufferBytes,
                                       0, nullptr));
  if (!channel->Event || !channel->Pipe) {
    return;
  }
  channel->Overlapped.hEvent = channel->Event.get();
  // The reference is taken before the move; the Channel stays at the same address inside its
  // unique_ptr.
  Channel& listening = *channel;
  channels_.push_back(std::move(channel));
  // An overlapped connect normally fails with ERROR_IO_PENDING and its event is set when the host
  // opens the pipe.
  if (ConnectNamedPipe(listening.Pipe.get(), &listening.Overlapped) ||
      GetLastError() == ERROR_IO_PENDING) {
    listening.Pending = true;
    return;
  }
  // ERROR_PIPE_CONNECTED sets no event, so that connection has to be handled here rather than in
  // Completed.
  if (GetLastError() != ERROR_PIPE_CONNECTED) {
    Drop(listening);
    return;
  }
  // The host opened it between creation and the wait.
  listening.Connected = true;
  events_.Opened(id);
  // The next instance is created before the read starts, so a further open by the host always
  // finds one waiting.
  StartListening(id, path);
  StartRead(listening);
}

void ChannelServer::Completed(Channel& channel) {
  // Pending is cleared first because the operation that fired the event is over; bWait FALSE
  // suffices since it has already completed.
  channel.Pending = false;
  DWORD moved = 0;
  const BOOL done = GetOverlappedResult(channel.Pipe.get(), &channel.Overlapped, &moved, FALSE);
  if (!channel.Connected) {
    if (!done) {
      Drop(channel);
      return;
    }
    channel.Connected = true;
    events_.Opened(channel.Id);
    StartListening(channel.Id, channel.Path);
    StartRead(channel);
    return;
  }
  // Message mode makes a message longer than the 8-byte buffer fail the read, so only an exact
  // 8-byte message counts as a ticket.
  if (done && moved == sizeof channel.Ticket) {
    events_.Ticket(channel.Id, channel.Ticket);
    StartRead(channel);
    return;
  }
  // The host closed its handle, or wrote something that is not a ticket.
  Drop(channel);
}

void ChannelServer::StartRead(Channel& channel) {
  // The event is manual-reset and the OVERLAPPED is reused, so both are cleared before each new
  // read.
  ResetEvent(channel.Event.get());
  channel.Overlapped = OVERLAPPED{};
  channel.Overlapped.hEvent = channel.Event.get();
  if (ReadFile(channel.Pipe.get(), &channel.Ticket, sizeof channel.Ticket, nullptr,
               &channel.Overlapped) ||
      GetLastError() == ERROR_IO_PENDING) {
    channel.Pending = true;
    return;
  }
  Drop(channel);
}

void ChannelServer::Drop(Channel& channel) {
  // Drop may be reached more than once for a channel, for example from Break and then on shutdown;
  // the flag makes repeats do nothing.
  if (channel.Dropped) {
    return;
  }
  if (channel.Pending) {
    CancelIoEx(channel.Pipe.get(), &channel.Overlapped);
    DWORD moved = 0;
    // Waiting for the cancelled operation to finish ensures the system no longer writes into
    // Overlapped or Ticket before the Channel can be erased.
    GetOverlappedResult(channel.Pipe.get(), &channel.Overlapped, &moved, TRUE);
    channel.Pending = false;
  }
  DisconnectNamedPipe(channel.Pipe.get());
  channel.Pipe.reset();
  channel.Dropped = true;
  // Closed is reported only for channels the host had opened, never for listening instances.
  if (channel.Connected) {
    events_.Closed(channel.Id);
  }
}

void ChannelServer::WriteReport(Channel& channel, const std::vector<std::uint8_t>& report) {
  framework::KernelHandle event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  OVERLAPPED overlapped{};
  overlapped.hEvent = event.get();
  if (!WriteFile(channel.Pipe.get(), report.data(), static_cast<DWORD>(report.size()), nullptr,
                 &overlapped) &&
      GetLastError() != ERROR_IO_PENDING) {
    return;  // the host is gone; its channel's read fails next
  }
  // A host that reads nothing can keep the write from completing; after kWriteLimitMs the write is
  // cancelled.
  if (WaitForSingleObject(event.get(), kWriteLimitMs) != WAIT_OBJECT_0) {
    CancelIoEx(channel.Pipe.get(), &overlapped);
  }
  DWORD moved = 0;
  // Waiting for the write, or its cancellation, to finish keeps the system from writing into the
  // stack OVERLAPPED after the return; the result is not checked.
  GetOverlappedResult(channel.Pipe.get(), &overlapped, &moved, TRUE);
}

}  // namespace mouse::hidsim
