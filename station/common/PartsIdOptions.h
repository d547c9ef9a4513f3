#pragma once
// The choices the parts-ID tools read: the numbering style of the main
// window's parts-ID popup and the parameter dialog's parts edit options.
struct PartsIdOptions {
    bool permute = false;       // Permute1
    bool transistor = false;    // Transistor1
    bool capitalName = false;   // AutoCapitalName
    bool insertNumber = false;  // AutoInsertNumber
};

// The design state for a control that does not exist.
PartsIdOptions ReadPartsIdOptions();
