// The C entry points of hidsim.dll (see hidsim_api.h).
#define HIDSIM_BUILDING_DLL
#include "hidsim_api.h"
#include "simulated_bus.h"

using mouse::hidsim::SimulatedBus;

namespace {

// Every export goes through the one bus of the process, which SimulatedBus::Instance makes on the
// first call and never destroys.
SimulatedBus& Bus() { return SimulatedBus::Instance(); }

}  // namespace

extern "C" {

HIDSIM_API void* HidSim_OpenInterfaceList(BOOL hidClass) {
  // Any nonzero BOOL counts as true here, not only TRUE; HidSim_SetPresent converts `present` the
  // same way.
  return Bus().OpenInterfaceList(hidClass != FALSE);
}

HIDSIM_API UINT HidSim_InterfacePath(void* list, UINT index, WCHAR* path, UINT capacity) {
  return Bus().InterfacePath(list, index, path, capacity);
}

HIDSIM_API BOOL HidSim_CloseInterfaceList(void* list) { return Bus().CloseInterfaceList(list); }

HIDSIM_API const HidSimDescription* HidSim_NewDescription(HANDLE channel) {
  return Bus().NewDescription(channel);
}

HIDSIM_API BOOL HidSim_FreeDescription(const void* description) {
  return Bus().FreeDescription(description);
}

HIDSIM_API const HidSimDescription* HidSim_CheckDescription(const void* description) {
  return Bus().CheckDescription(description);
}

HIDSIM_API BOOL HidSim_SetFeature(HANDLE channel, const void* buffer, ULONG length) {
  return Bus().SetFeature(channel, static_cast<const std::uint8_t*>(buffer), length);
}

HIDSIM_API BOOL HidSim_GetFeature(HANDLE channel, void* buffer, ULONG length) {
  return Bus().GetFeature(channel, static_cast<std::uint8_t*>(buffer), length);
}

HIDSIM_API void HidSim_Reset(void) { Bus().Reset(); }

HIDSIM_API int HidSim_AddDevice(const HidSimDeviceLayout* layout) {
  // A null layout gets -1, the same answer the bus gives for a layout it rejects, so a caller
  // cannot tell the two cases apart.
  return layout != nullptr ? Bus().AddDevice(*layout) : -1;
}

HIDSIM_API BOOL HidSim_SetPresent(int device, UINT collection, BOOL present) {
  return Bus().SetPresent(device, collection, present != FALSE);
}

HIDSIM_API UINT HidSim_InterfacePathOf(int device, UINT collection, WCHAR* path, UINT capacity) {
  return Bus().InterfacePathOf(device, collection, path, capacity);
}

HIDSIM_API BOOL HidSim_SendInputReport(int device, UINT collection, const UCHAR* report,
                                       UINT length) {
  // A null or empty report fails here without reaching the bus. Otherwise the bytes are copied
  // into a vector, which the bus then pads with zeros or cuts to the collection's input report
  // length.
  if (report == nullptr || length == 0) {
    return FALSE;
  }
  return Bus().SendInputReport(device, collection,
                               std::vector<std::uint8_t>(report, report + length));
}

HIDSIM_API BOOL HidSim_PressButton(int device, const char* name) {
  return Bus().PressButton(device, name);
}

HIDSIM_API BOOL HidSim_SetFaults(int device, UINT collection, const HidSimFaults* faults) {
  // A null pointer fails before the bus is reached, so no device or collection is looked up;
  // HidSim_GetStats does the same with a null `stats`.
  return faults != nullptr && Bus().SetFaults(device, collection, *faults);
}

HIDSIM_API BOOL HidSim_GetStats(int device, UINT collection, HidSimStats* stats) {
  return stats != nullptr && Bus().GetStats(device, collection, *stats);
}

HIDSIM_API void HidSim_GetTotals(HidSimTotals* totals) {
  // A null `totals` is ignored silently, since this export has no result to report the failure in.
  if (totals != nullptr) {
    *totals = Bus().Totals();
  }
}

HIDSIM_API UINT HidSim_ReadMemory(int device, UCHAR* out, UINT capacity) {
  return Bus().ReadMemory(device, out, capacity);
}

HIDSIM_API UINT HidSim_ReadCommandLog(int device, char* out, UINT capacity) {
  return Bus().ReadCommandLog(device, out, capacity);
}

HIDSIM_API LONGLONG HidSim_NowMs(void) { return Bus().Time().NowMs(); }

// The milliseconds are only added to the simulated clock's counter. No real time passes, and a
// negative count moves the clock back.
HIDSIM_API void HidSim_AdvanceClock(int milliseconds) { Bus().Time().SleepMs(milliseconds); }

}  // extern "C"
