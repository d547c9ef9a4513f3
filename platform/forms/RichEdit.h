#pragma once
// The rich edit: a text box whose characters carry colours. Its text is a
// sequence of lines; positions (SelStart, SelLength, GetTextLen) count the
// characters of the text as shown, and each line break as two (CR LF), as
// the class library's rich edit counts them. A new rich edit holds no line;
// Lines->Add puts each line before the final, empty line end, so Text is
// every line followed by CR LF; as in the class library, Lines->Insert and
// Add leave the caret after the line they put in. OnMouseDown runs after the
// press has moved the caret.
//   RichEdit1->Lines->Add("x");  RichEdit1->SelStart = 0;  RichEdit1->SelLength = 1;
//   RichEdit1->SelAttributes->Color = clLime;
#include "platform/forms/Control.h"
#include "platform/forms/Memo.h"
#include "platform/system/text/StringList.h"
#include "platform/system/types/SysErrors.h"

#include <cstddef>
#include <memory>

class TRichEdit;

namespace Platform {
class TextWindow;
}

// A file refused by LoadFromFile because a line of it is longer than any
// file a pane shows holds; caught as EFOpenError by those that do not ask.
class ELineTooLong : public EFOpenError { using EFOpenError::EFOpenError; };

// FindText's options: without stMatchCase letters match in either case;
// with stWholeWord a match must not touch a letter, digit or "_" on
// either side.
enum TSearchType { stWholeWord, stMatchCase };
using TSearchTypes = EnumSet<TSearchType>;

// Character attributes. SelAttributes are those of the selected text (of
// the text typed next when nothing is selected): setting one gives the
// selection a run of that attribute, drawn over the box's font. DefAttributes
// are the box's own, its Font: a selection that takes them by Assign loses
// its runs. Loading text (Lines->Text, LoadFromFile, Text) drops every run.
//   RichEdit1->SelAttributes->Height = RichEdit1->Font->Height * 6 / 5;
//   RichEdit1->SelectAll();  RichEdit1->SelAttributes->Assign(RichEdit1->DefAttributes);
class TTextAttributes {
public:
    enum class Kind { Selection, Default };
    TTextAttributes(TRichEdit* edit, Kind kind) : edit_(edit), kind_(kind) {}
    TTextAttributes(const TTextAttributes&) = delete;
    TTextAttributes& operator=(const TTextAttributes&) = delete;

    // Read: the attribute of the first selected character.
    Property<TColor> Color = BindProperty<&TTextAttributes::GetColor, &TTextAttributes::SetColor>(this);
    // Pixels, negative for the character height, as TFont::Height.
    Property<int> Height = BindProperty<&TTextAttributes::GetHeight, &TTextAttributes::SetHeight>(this);

    // From DefAttributes: back to the box's font; else the colour and height.
    void Assign(const TTextAttributes* source);

    TColor GetColor() const;
    void SetColor(const TColor& value);
    int GetHeight() const;
    void SetHeight(const int& value);

private:
    TRichEdit* edit_;
    Kind kind_;
};

// The rich edit's lines as a string list: changes go straight to the text,
// keeping the colours of the lines they do not touch. Count and a line by
// its index cost no walk over the lines before it, so a loop over every
// line is linear (after a change the box's own editing made, the next call
// finds the lines again once).
class TRichEditStrings {
public:
    explicit TRichEditStrings(TRichEdit* edit) : edit_(edit) {}
    TRichEditStrings(const TRichEditStrings&) = delete;
    TRichEditStrings& operator=(const TRichEditStrings&) = delete;

    struct StringsProperty {
        TRichEditStrings* lines;
        struct Ref {
            TRichEditStrings* lines;
            int index;
            operator AnsiString() const { return lines->Get(index); }
            Ref& operator=(const AnsiString& s) { lines->Put(index, s); return *this; }
        };
        Ref operator[](int index) const { return Ref{lines, index}; }
    };
    struct TextProperty {
        TRichEditStrings* lines;
        operator AnsiString() const { return get(); }
        AnsiString get() const { return lines->GetTextStr(); }
        TextProperty& operator=(const AnsiString& text) { lines->SetTextStr(text); return *this; }
    };

    ReadOnlyProperty<int> Count = BindReadOnly<&TRichEditStrings::GetCount>(this);
    StringsProperty Strings{this};
    // Every line followed by CR LF.
    TextProperty Text{this};

    // An index outside the lines throws EStringListError.
    AnsiString operator[](int index) const { return Get(index); }
    AnsiString Get(int index) const;
    void Put(int index, const AnsiString& s);
    int Add(const AnsiString& s);
    void Insert(int index, const AnsiString& s);   // index Count adds
    void Delete(int index);
    void Clear();
    void Assign(const TStringList* source);
    void Assign(const TRichEditStrings* source);
    void AddStrings(const TStringList* source);
    // Between them the box is not redrawn; the calls nest.
    void BeginUpdate();
    void EndUpdate();

    // A line longer than this many bytes is more than a pane shows: its
    // layout alone would take seconds and hundreds of megabytes.
    static constexpr std::size_t LongestLine = 64 * 1024;
    // What LoadFromFile does with a longer line: refuse the file (the lines
    // are the data of a command), or show the line's start (the command
    // reads the file itself).
    enum class LongLines { Refuse, Cut };

    // The file's bytes as text (lines end in CR LF, LF or CR), in one change
    // of the box, read a piece at a time, so that a file of a million lines
    // loads in a second. EFOpenError when it cannot be read, ELineTooLong
    // when it is refused, the box unchanged either way; EFCreateError when it
    // cannot be written (whole or not at all).
    void LoadFromFile(const AnsiString& fileName, LongLines longLines = LongLines::Refuse);
    void SaveToFile(const AnsiString& fileName) const;

    int GetCount() const;
    AnsiString GetTextStr() const;
    void SetTextStr(const AnsiString& text);

private:
    TRichEdit* edit_;
};

class TRichEdit : public TWinControl {
    // Declared first: the members below are bound to them.
    std::unique_ptr<TRichEditStrings> lines_;
    std::unique_ptr<TTextAttributes> selAttributes_;
    std::unique_ptr<TTextAttributes> defAttributes_;

public:
    explicit TRichEdit(TComponent* owner);
    ~TRichEdit() override;

    TRichEditStrings* const Lines = lines_.get();
    TTextAttributes* const SelAttributes = selAttributes_.get();
    TTextAttributes* const DefAttributes = defAttributes_.get();
    Property<int> SelStart = BindProperty<&TRichEdit::GetSelStart, &TRichEdit::SetSelStart>(this);
    Property<int> SelLength = BindProperty<&TRichEdit::GetSelLength, &TRichEdit::SetSelLength>(this);
    // Replacing it puts the new text in place of the selection, in the
    // attributes of the text typed there.
    Property<AnsiString> SelText = BindProperty<&TRichEdit::GetSelText, &TRichEdit::SetSelText>(this);
    Property<bool> ReadOnly = BindProperty<&TRichEdit::GetReadOnly, &TRichEdit::SetReadOnly>(this);
    Property<bool> WordWrap = BindProperty<&TRichEdit::GetWordWrap, &TRichEdit::SetWordWrap>(this);
    Property<TScrollStyle> ScrollBars = BindProperty<&TRichEdit::GetScrollBars, &TRichEdit::SetScrollBars>(this);
    // Set by the user's typing only.
    bool Modified = false;
    // Enter makes a new line (or, read-only, nothing) instead of clicking
    // the form's default button.
    bool WantReturns = true;

    // Fired by every change of the text, by the user or by the program.
    TNotifyEvent OnChange;

    void Clear();
    void SelectAll();
    // The length of Text, in the positions' measure.
    int GetTextLen() const;
    // The position of the first match of the text that lies wholly within
    // [startPos, startPos + length) (the text's end bounds the range), or -1.
    // Repeated searches of an unchanged text do not copy it again.
    int FindText(const AnsiString& search, int startPos, int length, TSearchTypes options) const;
    // Replaces every match of the text from startPos to the end of the text,
    // each search going on after the last replacement, as FindText and
    // SelText in turn would, but in one pass and one change of the box. The
    // last replacement is left selected; the count of replacements.
    int ReplaceText(const AnsiString& search, const AnsiString& replacement, int startPos, TSearchTypes options);
    // How many positions a text takes in the box (a line end counts two).
    static int PositionLength(const AnsiString& text);
    // The line that holds a position (a position inside a line end, the
    // line it ends; the end of a text that ends with a line end, Count), and
    // where a line starts (line Count: the end of the text), as the class
    // library's EM_LINEFROMCHAR and EM_LINEINDEX answer. Each is a search
    // among the lines, not a walk over them.
    int LineOfPosition(int position) const;
    int LineStart(int line) const;

    bool WantsReturnKey() const override { return WantReturns; }

    AnsiString GetText() const override;
    void SetText(const AnsiString& value) override;
    int GetSelStart() const;
    void SetSelStart(const int& value);
    int GetSelLength() const;
    void SetSelLength(const int& value);
    AnsiString GetSelText() const;
    void SetSelText(const AnsiString& value);
    bool GetReadOnly() const { return readOnly_; }
    void SetReadOnly(const bool& value);
    bool GetWordWrap() const { return wordWrap_; }
    void SetWordWrap(const bool& value);
    TScrollStyle GetScrollBars() const { return scrollBars_; }
    void SetScrollBars(const TScrollStyle& value);

protected:
    void ColorChanged() override;

private:
    friend class TRichEditStrings;
    friend class TTextAttributes;
    // Runs a change made by the program: OnChange fires once after it, and
    // Modified stays as it was. A change of formats only leaves the text as
    // the searches keep it.
    template <class F>
    void ProgramChange(F&& change, bool textChanges = true);
    // The new text in plain form, without runs: its lines, each cut to
    // `longest` bytes, with a line end after the last unless it had none
    // and `endLastLine` is false.
    void LoadPlainText(const AnsiString& text, bool endLastLine);
    void LoadLines(Platform::TextWindow& in, std::size_t longest, bool endLastLine);
    void DocumentChanged();

    bool readOnly_ = false;
    bool wordWrap_ = true;
    TScrollStyle scrollBars_ = ssNone;
    int programChanges_ = 0;
    bool changedMeanwhile_ = false;
};
