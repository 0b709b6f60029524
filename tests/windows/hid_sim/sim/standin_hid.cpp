// Stands in for the system's hid.dll in the test programs of the hid
// backend: the functions hidgate.dll uses, on the simulated devices'
// channels. Built as "hid.dll"; the exports are in standin_hid.def.
#include <windows.h>

// The HID headers of some toolchains lack C linkage for C++ callers.
extern "C" {
#include <hidsdi.h>
}

#include "hidsim_api.h"

extern "C" {

void NTAPI HidD_GetHidGuid(LPGUID hidGuid) {
  if (hidGuid != nullptr) {
    *hidGuid = HidSim_HidInterfaceClass;
  }
}

BOOLEAN NTAPI HidD_GetAttributes(HANDLE device, PHIDD_ATTRIBUTES attributes) {
  if (attributes == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const HidSimDescription* description = HidSim_NewDescription(device);
  if (description == nullptr) {
    return FALSE;
  }
  attributes->Size = sizeof *attributes;
  attributes->VendorID = description->VendorId;
  attributes->ProductID = description->ProductId;
  attributes->VersionNumber = description->VersionNumber;
  HidSim_FreeDescription(description);
  return TRUE;
}

BOOLEAN NTAPI HidD_GetPreparsedData(HANDLE device, PHIDP_PREPARSED_DATA* preparsed) {
  if (preparsed == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const HidSimDescription* description = HidSim_NewDescription(device);
  if (description == nullptr) {
    return FALSE;
  }
  // The preparsed data is opaque to its users: here it is the description.
  *preparsed = reinterpret_cast<PHIDP_PREPARSED_DATA>(const_cast<HidSimDescription*>(description));
  return TRUE;
}

BOOLEAN NTAPI HidD_FreePreparsedData(PHIDP_PREPARSED_DATA preparsed) {
  return HidSim_FreeDescription(preparsed) ? TRUE : FALSE;
}

NTSTATUS NTAPI HidP_GetCaps(PHIDP_PREPARSED_DATA preparsed, PHIDP_CAPS caps) {
  const HidSimDescription* description = HidSim_CheckDescription(preparsed);
  if (description == nullptr || caps == nullptr) {
    return HIDP_STATUS_INVALID_PREPARSED_DATA;
  }
  *caps = HIDP_CAPS{};
  caps->UsagePage = description->Collection.UsagePage;
  caps->Usage = description->Collection.Usage;
  caps->InputReportByteLength = description->Collection.InputReportLength;
  caps->FeatureReportByteLength = description->Collection.FeatureReportLength;
  caps->NumberLinkCollectionNodes = 1;
  return HIDP_STATUS_SUCCESS;
}

BOOLEAN NTAPI HidD_SetFeature(HANDLE device, PVOID report, ULONG length) {
  return HidSim_SetFeature(device, report, length) ? TRUE : FALSE;
}

BOOLEAN NTAPI HidD_GetFeature(HANDLE device, PVOID report, ULONG length) {
  return HidSim_GetFeature(device, report, length) ? TRUE : FALSE;
}

}  // extern "C"
