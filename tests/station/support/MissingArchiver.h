#pragma once
// The box of a cabinet archiver that cannot start: the program and the reason.
namespace BoardFixture {

inline constexpr char kMissingCabinetArchiver[] =
    "File Open Error.\nC:\\WQZ\\cabarc.exe\nThe program C:\\WQZ\\cabarc.exe is not available.";

}  // namespace BoardFixture
