#pragma once
// The input type keys: what the open dialog's filters stand for, what a
// caller may name in its first text, and what the job dispatches on.
constexpr const char* kKeyLmObj = "LM_OBJ";
constexpr const char* kKeyIgi = "IGI";
constexpr const char* kKeyGcCam = "GCC";
constexpr const char* kKeyUCam = "UCAM";
constexpr const char* kKeyIpc356 = "IPC_D_356A";
constexpr const char* kKeyFabmaster = "FABMASTER_PARTS";

// The variants of the IPC/NTD reader.
constexpr int kIpcNtdIgi = 0;
constexpr int kIpcNtdGcCam = 1;
constexpr int kIpcNtdUCam = 2;
