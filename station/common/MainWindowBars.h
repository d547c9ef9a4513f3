#pragma once
// The main window's bars as the board window's Option menu and page switch
// work them. Without the main window a bar reads as hidden and every change
// does nothing.

// The bars by the Tag of their Option menu items.
enum class MainBar : int {
    Tool = 0,       // CoolBar1
    Function = 1,   // Notebook2
    View = 2,       // PanelBar1 (its splitter follows through FollowViewBarSplitter)
    Status = 3,     // StatusBar1
    Colour = 4,     // ColorPanel1
};

bool MainBarShown(MainBar bar);
void ShowMainBar(MainBar bar, bool shown);
// The view bar's splitter is shown exactly while the view bar is.
void FollowViewBarSplitter();
// The main window's Option menu checks from its bars.
void UpdateMainBarMenus();

// The function bar's page (0 or 1), turned to; the tool mode follows the
// page through SwitchMainToolPage.
int FunctionBarPage();
void SetFunctionBarPage(int page);
void SwitchMainToolPage();
