#pragma once
// The parameter form's Compare page as a net comparison reads it: the files
// it opens in the editor afterwards and the list it loads into the Key In
// window. Without the form nothing is opened and the channel list is loaded.

struct NetCompareSettings {
    bool viewReport = false;       // CheckBox1: Compare_Net.txt
    bool viewChannelList = false;  // CheckBox2: Net_Chnb.ner
    bool viewPartsList = false;    // CheckBox3: Net_Part.ner
    bool loadChannelList = true;   // AutoLoad1 on Net_Chnb.ner (else Net_Part.ner)
};

NetCompareSettings ReadNetCompareSettings();
