// hidsim.dll: simulated HID devices for the Windows-tier tests of the hid
// backend of hidgate.dll.
//
// Each simulated device has a vendor and product id and up to four
// top-level collections. Every present collection is a device interface
// whose path opens, with the real CreateFileW, a named pipe that this
// library serves: the channel. Behind the feature reports of every device
// runs the firmware model of the virtual mouse; its notices leave as input
// reports on the device's notice collection, to every channel open on it.
//
// Two kinds of callers:
//   - the stand-ins of the system's setupapi.dll and hid.dll (the host side:
//     enumeration, description and feature transfers of an open channel);
//   - the tests (the devices: adding, plugging, input reports, faults,
//     counters, the firmware's memory, the simulated time).
//
// A transfer or a description travels over the channel the host opened: the
// host writes a ticket on its handle and the device answers it, so a channel
// that is closed, or a device that went away, fails the call as a real one
// would.
#pragma once

#include <windows.h>

#ifdef HIDSIM_BUILDING_DLL
#define HIDSIM_API __declspec(dllexport)
#else
#define HIDSIM_API __declspec(dllimport)
#endif

#ifdef __cplusplus
extern "C" {
#endif

#define HIDSIM_MAX_COLLECTIONS 4

// {4D1E55B2-F16F-11CF-88CB-001111000030}: the HID device interface class.
static const GUID HidSim_HidInterfaceClass = {
    0x4D1E55B2, 0xF16F, 0x11CF, {0x88, 0xCB, 0x00, 0x11, 0x11, 0x00, 0x00, 0x30}};

// One top-level collection: its usage and the lengths the HID stack gives
// for it (report id included; 0 = it has no such reports).
typedef struct HidSimCollection {
  USHORT UsagePage;
  USHORT Usage;
  USHORT InputReportLength;
  USHORT FeatureReportLength;
} HidSimCollection;

typedef struct HidSimDeviceLayout {
  USHORT VendorId;
  USHORT ProductId;
  UINT CollectionCount;
  HidSimCollection Collections[HIDSIM_MAX_COLLECTIONS];
  // The collection whose input reports carry the firmware's notices, and the
  // id of those reports.
  UINT NoticeCollection;
  UCHAR NoticeReportId;
} HidSimDeviceLayout;

// What the HID stack tells about an open channel.
typedef struct HidSimDescription {
  ULONG Magic;
  USHORT VendorId;
  USHORT ProductId;
  USHORT VersionNumber;
  HidSimCollection Collection;
} HidSimDescription;

// What a collection does wrong, set by a test.
typedef struct HidSimFaults {
  // Every feature transfer fails (the device stalls).
  BOOL FailTransfers;
  // The report with this id (0: none) is answered with only ShortLength
  // bytes; the rest of the host's buffer stays as it was.
  UCHAR ShortReportId;
  UINT ShortLength;
  // Transfers get no answer until the device goes away (or the stack's time
  // limit passes).
  BOOL HoldTransfers;
} HidSimFaults;

// What happened on a collection since it was added.
typedef struct HidSimStats {
  UINT Opens;             // channels the host opened
  UINT OpenChannels;      // channels open now
  UINT Transfers;         // feature transfers that reached the device
  UINT ShortBuffers;      // transfers refused: buffer shorter than the feature reports
  UINT DirtyPadding;      // sent reports with bytes other than 0 after the report
  UINT HeldTransfers;     // transfers held now (HoldTransfers)
  UINT LastBufferLength;  // the buffer length of the last transfer
} HidSimStats;

typedef struct HidSimTotals {
  UINT OpenInterfaceLists;  // enumerations not yet destroyed
  UINT OpenDescriptions;    // preparsed data not yet freed
} HidSimTotals;

// --- The host side: the stand-ins of setupapi.dll and hid.dll ---

// A snapshot of the present interfaces of the HID class (none when `hidClass`
// is FALSE); released by HidSim_CloseInterfaceList.
HIDSIM_API void* HidSim_OpenInterfaceList(BOOL hidClass);
// Copies path `index` of the list (NUL-terminated) when it fits `capacity`
// characters; returns the characters it needs with the NUL, 0 when the list
// has no such entry or is not a list.
HIDSIM_API UINT HidSim_InterfacePath(void* list, UINT index, WCHAR* path, UINT capacity);
HIDSIM_API BOOL HidSim_CloseInterfaceList(void* list);

// The description of the device behind an open channel; null (with the
// last error set) when the channel fails. Freed by HidSim_FreeDescription.
HIDSIM_API const HidSimDescription* HidSim_NewDescription(HANDLE channel);
HIDSIM_API BOOL HidSim_FreeDescription(const void* description);
// `description` when it is a live description, else null.
HIDSIM_API const HidSimDescription* HidSim_CheckDescription(const void* description);

// Feature transfers over an open channel with a buffer of the host's
// length; FALSE with the last error set when they fail.
HIDSIM_API BOOL HidSim_SetFeature(HANDLE channel, const void* buffer, ULONG length);
HIDSIM_API BOOL HidSim_GetFeature(HANDLE channel, void* buffer, ULONG length);

// --- The test side ---

// Removes every device (their channels close) and starts the clock at 0.
HIDSIM_API void HidSim_Reset(void);
// Adds a device with all its collections absent; its number, or -1 when the
// layout is not valid.
HIDSIM_API int HidSim_AddDevice(const HidSimDeviceLayout* layout);
// A collection appearing (its interface is listed and opens) or going away
// (it is no longer listed, every channel open on it breaks, held transfers
// fail).
HIDSIM_API BOOL HidSim_SetPresent(int device, UINT collection, BOOL present);
// The collection's interface path; the characters it needs with the NUL.
HIDSIM_API UINT HidSim_InterfacePathOf(int device, UINT collection, WCHAR* path, UINT capacity);
// Sends an input report (padded with zeros to the collection's input report
// length) to every channel open on the collection.
HIDSIM_API BOOL HidSim_SendInputReport(int device, UINT collection, const UCHAR* report,
                                       UINT length);
// Presses one of the firmware's buttons by name ("profile", "media-next",
// ...); its notices leave as input reports.
HIDSIM_API BOOL HidSim_PressButton(int device, const char* name);
HIDSIM_API BOOL HidSim_SetFaults(int device, UINT collection, const HidSimFaults* faults);
HIDSIM_API BOOL HidSim_GetStats(int device, UINT collection, HidSimStats* stats);
HIDSIM_API void HidSim_GetTotals(HidSimTotals* totals);
// The firmware's memory in its flash form; returns its size (copied when it
// fits `capacity`).
HIDSIM_API UINT HidSim_ReadMemory(int device, UCHAR* out, UINT capacity);
// The firmware's last commands, one a line, each "+ text" (accepted) or
// "- text" (failed); returns the bytes it needs with the NUL.
HIDSIM_API UINT HidSim_ReadCommandLog(int device, char* out, UINT capacity);

// The simulated time the firmware keeps (its busy times): tests advance it
// wherever the host would sleep.
HIDSIM_API LONGLONG HidSim_NowMs(void);
HIDSIM_API void HidSim_AdvanceClock(int milliseconds);

#ifdef __cplusplus
}
#endif
