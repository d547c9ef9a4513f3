#pragma once
// The parameter form's parts edit options that the parts-ID tools follow;
// off when the form or its box does not exist.

struct PartsIdSettings {
    bool capitalName = false;   // AutoCapitalName
    bool insertNumber = false;  // AutoInsertNumber
};

PartsIdSettings ReadPartsIdSettings();
