#pragma once
// The compile page of the parameter setup, as the compile and the check
// compile read it: once per run, from the dialog's check boxes, or their
// design values when the dialog does not exist.

struct CompileOptions {
    bool searchInterior = false;   // SearchInteriorImage: only records with a net take part
    bool autoSetNetNo = true;      // AutoSetNetNo: unusual points get nets of their own
};

CompileOptions ReadCompileOptions();
