#pragma once
class TStringList;

// The destination becomes a copy of the source's lines.
void CopyStringList(TStringList* destination, const TStringList* source);
