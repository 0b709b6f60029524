// The device side of the simulated devices' channels: a named pipe per
// present collection, served by one thread. Every open by the host gets a
// pipe instance of its own (a HID interface may be open many times) and a
// new instance waits for the next open. What the host writes on a channel
// (an 8-byte ticket) is handed on; input reports go out to every channel
// open on a collection.
#pragma once

#include <windows.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/handles.h"

namespace mouse::hidsim {

// A collection of a device.
struct CollectionId {
  int Device;
  unsigned Collection;
  bool operator==(const CollectionId&) const = default;
};

class ChannelServer {
 public:
  // Called on the server thread.
  struct Events {
    std::function<void(CollectionId, std::uint64_t ticket)> Ticket;
    std::function<void(CollectionId)> Opened;
    std::function<void(CollectionId)> Closed;
  };

  explicit ChannelServer(Events events);
  ~ChannelServer();
  ChannelServer(const ChannelServer&) = delete;
  ChannelServer& operator=(const ChannelServer&) = delete;

  // Each of these is done on the server thread; the caller waits for it.
  // Starts waiting for opens of `path`.
  void Listen(CollectionId id, const std::wstring& path);
  // Breaks every channel of the collection and stops waiting for opens: the
  // host's reads and writes on them fail from now on.
  void Break(CollectionId id);
  // Breaks every channel of every collection.
  void BreakAll();
  // Writes the report as one message to every channel open on the
  // collection.
  void Send(CollectionId id, std::vector<std::uint8_t> report);
  // The same, without waiting (callable where the caller holds locks the
  // server thread may need).
  void SendLater(CollectionId id, std::vector<std::uint8_t> report);

 private:
  struct Channel;
  struct Job {
    std::function<void()> Work;
    HANDLE Done;  // null: nobody waits
  };

  static DWORD WINAPI ThreadEntry(void* self);
  void Serve();
  void RunOnServer(std::function<void()> work);
  void PostToServer(std::function<void()> work);
  void RunJobs();
  void StartListening(CollectionId id, const std::wstring& path);
  void Completed(Channel& channel);
  void StartRead(Channel& channel);
  void Drop(Channel& channel);
  void WriteReport(Channel& channel, const std::vector<std::uint8_t>& report);

  Events events_;
  std::mutex jobsMutex_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  framework::KernelHandle wake_;
  framework::KernelHandle thread_;
  // Only the server thread touches the channels.
  std::list<std::unique_ptr<Channel>> channels_;
};

}  // namespace mouse::hidsim
