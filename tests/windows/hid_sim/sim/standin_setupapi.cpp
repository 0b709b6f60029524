// Stands in for the system's setupapi.dll in the test programs of the hid
// backend: the device-interface enumeration hidgate.dll uses, listing the
// present collections of the simulated devices (and nothing for any other
// class). Built as "setupapi.dll"; the exports are in standin_setupapi.def.
#include <windows.h>

#define _SETUPAPI_  // this library defines the functions it declares
#include <setupapi.h>

#include <cstddef>

#include "hidsim_api.h"

namespace {

bool IsHidInterfaceClass(const GUID* guid) {
  return guid != nullptr && IsEqualGUID(*guid, HidSim_HidInterfaceClass);
}

}  // namespace

extern "C" {

// Only a request for device interfaces of the HID class, without DIGCF_ALLCLASSES, opens the list
// with TRUE; every other request still gets a handle, opened with FALSE. The handle is what the
// later calls receive as `set`, and a null from the simulator becomes INVALID_HANDLE_VALUE, the
// failure value setupapi callers test for.
HDEVINFO WINAPI SetupDiGetClassDevsW(const GUID* classGuid, PCWSTR, HWND, DWORD flags) {
  const bool hidInterfaces = IsHidInterfaceClass(classGuid) &&
                             (flags & DIGCF_DEVICEINTERFACE) != 0 &&
                             (flags & DIGCF_ALLCLASSES) == 0;
  void* list = HidSim_OpenInterfaceList(hidInterfaces ? TRUE : FALSE);
  return list != nullptr ? static_cast<HDEVINFO>(list) : INVALID_HANDLE_VALUE;
}

// An entry exists when the simulator reports a non-zero path length for `index` in this list, so
// enumeration stops at the first index past the end with ERROR_NO_MORE_ITEMS.
WINBOOL WINAPI SetupDiEnumDeviceInterfaces(HDEVINFO set, PSP_DEVINFO_DATA, const GUID* guid,
                                           DWORD index, PSP_DEVICE_INTERFACE_DATA data) {
  if (data == nullptr || data->cbSize != sizeof(SP_DEVICE_INTERFACE_DATA)) {
    SetLastError(ERROR_INVALID_USER_BUFFER);
    return FALSE;
  }
  if (!IsHidInterfaceClass(guid) || HidSim_InterfacePath(set, index, nullptr, 0) == 0) {
    SetLastError(ERROR_NO_MORE_ITEMS);
    return FALSE;
  }
  data->InterfaceClassGuid = *guid;
  data->Flags = SPINT_ACTIVE;
  // Index 0 is stored as 1, so a Reserved of 0 marks data this function never filled, which the
  // detail call rejects.
  data->Reserved = static_cast<ULONG_PTR>(index) + 1;  // which entry of the list
  return TRUE;
}

// Callers use two calls: first with no buffer and size 0 to learn `requiredSize` (failing with
// ERROR_INSUFFICIENT_BUFFER), then with a buffer of that size.
WINBOOL WINAPI SetupDiGetDeviceInterfaceDetailW(HDEVINFO set, PSP_DEVICE_INTERFACE_DATA data,
                                                PSP_DEVICE_INTERFACE_DETAIL_DATA_W detail,
                                                DWORD size, PDWORD requiredSize, PSP_DEVINFO_DATA) {
  if (data == nullptr || data->cbSize != sizeof(SP_DEVICE_INTERFACE_DATA) || data->Reserved == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const UINT index = static_cast<UINT>(data->Reserved - 1);
  const UINT characters = HidSim_InterfacePath(set, index, nullptr, 0);
  if (characters == 0) {
    SetLastError(ERROR_NO_MORE_ITEMS);
    return FALSE;
  }
  // DevicePath sits at offset 4, so a path the simulator counts as 40 characters needs 4 + 80 = 84
  // bytes.
  const DWORD needed = static_cast<DWORD>(offsetof(SP_DEVICE_INTERFACE_DETAIL_DATA_W, DevicePath) +
                                          characters * sizeof(WCHAR));
  if (requiredSize != nullptr) {
    *requiredSize = needed;
  }
  if (detail == nullptr) {
    SetLastError(size == 0 ? ERROR_INSUFFICIENT_BUFFER : ERROR_INVALID_USER_BUFFER);
    return FALSE;
  }
  // cbSize must be the structure's fixed size, not the size of the buffer passed in `size`.
  if (detail->cbSize != sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W)) {
    SetLastError(ERROR_INVALID_USER_BUFFER);
    return FALSE;
  }
  if (size < needed) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  // Writes at most `characters` units, which the check against `needed` has shown fit.
  HidSim_InterfacePath(set, index, detail->DevicePath, characters);
  return TRUE;
}

// The simulator frees the list; a handle it does not know fails with ERROR_INVALID_HANDLE.
WINBOOL WINAPI SetupDiDestroyDeviceInfoList(HDEVINFO set) {
  if (!HidSim_CloseInterfaceList(set)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return TRUE;
}

}  // extern "C"
