#pragma once
// The entries of the fuzz targets, family by family (one source file each).
// Each takes one input and returns 0; a fault ends the process (sanitizers,
// an uncaught exception, or an abort with its reason on stderr).
#include <cstddef>
#include <cstdint>

// Board files (FuzzBoardTargets.cpp).
// The input as "ApsW.QRN" and "PartsW.QRN" (first byte even) or as the old
// "QRNAPS.DAT" and "QRNPARTS.REF" (odd), after the first byte; both sets
// loaded and drawn on either side.
int FuzzPointFile(const std::uint8_t* data, std::size_t size);
// The input as the top layer's and a middle layer's "QRNW.QZL", over a sound
// bottom layer; the home view drawn, then the view of nets 1 and 2.
int FuzzLayerFile(const std::uint8_t* data, std::size_t size);
// The input as "LayerName.QRN" of a folder with three sound layers and a
// layer file outside it; the list read and the board loaded and drawn.
int FuzzLayerList(const std::uint8_t* data, std::size_t size);

// CAD exports and BOM texts (FuzzCadTargets.cpp).
// The CAD type whose input is a pair.
inline constexpr char kZuken[] = "ZUKEN";
// The input as a CAD export of this type (a name of the CAD type table),
// through the CAD import driver as the reader library's work window runs it.
// ZUKEN takes a pair: the pin list (".TKY"), the marker, the part file (".PRT").
int FuzzCadImport(const char* cadType, const std::uint8_t* data, std::size_t size);
// The input as a BOM text, read as the BOM window reads it and converted
// with the window's default settings against a small work grid.
int FuzzBomText(const std::uint8_t* data, std::size_t size);
// The input as the sheet text LibreOffice writes for the spreadsheet BOM
// loader: read from its file a block at a time into the loader's grid, the
// columns guessed and the BOM text built; the same fields read whole.
int FuzzSheetText(const std::uint8_t* data, std::size_t size);
// The input as a zip workbook whose central directory is checked before
// LibreOffice may open it.
int FuzzWorkbookZip(const std::uint8_t* data, std::size_t size);

// External formats (FuzzConverterTargets.cpp): through the converter
// library's export, loaded by name as the station loads it, with the file
// chosen in its open dialog under the format's filter.
int FuzzConverterLmObj(const std::uint8_t* data, std::size_t size);
int FuzzConverterIpc356a(const std::uint8_t* data, std::size_t size);
// The ".IPC" file, the marker, the ".NTD" file; converted as GC-CAM, as
// PAR-CAM (IGI) and as U-CAM in turn.
int FuzzConverterIpcNtd(const std::uint8_t* data, std::size_t size);
// "NETS.ASC", "PINS.ASC" and "NAILS.ASC" of one set, cut at the marker.
int FuzzConverterFabmaster(const std::uint8_t* data, std::size_t size);

// The station's importers (FuzzStationImports.cpp).
// The board window's Input command with this filter index of its dialog;
// the files of each filter are listed in the source.
int FuzzApsImport(int filterIndex, const std::uint8_t* data, std::size_t size);
// An ATG-ATF point list through the Input command, then queries of the
// panel key-in against the panel data file the import wrote.
int FuzzAtgAtf(const std::uint8_t* data, std::size_t size);
// "format.asc", "nets.asc", "pins.asc" and "nails.asc" of a Fabmaster set,
// cut at the marker, gathered into the board text as Open(External) does.
int FuzzAscBoardText(const std::uint8_t* data, std::size_t size);
// The input as "Zpc931.INI", loaded by the editor that Edit ZPC931.INI shows.
int FuzzZpc931Ini(const std::uint8_t* data, std::size_t size);

// Tester outputs (FuzzOutputTargets.cpp).
// The input as a TECNOST user disk's directory "UDIR", updated by the four
// TECNOST writers in turn, twice, for a small board.
int FuzzTecnostUserDisk(const std::uint8_t* data, std::size_t size);

// Repair key-in (FuzzRepairTargets.cpp).
// The input loaded by the Key In window's Load as a file of this type (1 a
// key-in list, 2 to 6 the testers' reports), then its first lines located
// in turn as the board window's Down key does.
int FuzzErrorReport(int fileType, const std::uint8_t* data, std::size_t size);
// The input as the board's "KeyInNoteData.dat", loaded as opening the board does.
int FuzzKeyInNotes(const std::uint8_t* data, std::size_t size);
// The input as the board's "Panel_Data.ini", read by queries of the panel key-in.
int FuzzPanelData(const std::uint8_t* data, std::size_t size);
