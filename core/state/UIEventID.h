/*
 * Gives UI messages consecutive numbers. The enum is unscoped inside a struct, so a name is
 * written UIEventID::HideTalkAll yet converts to int implicitly.
 */
#pragma once

namespace Veltric {

// Numbered UI messages without payload. Start and End bound the range and are never sent.
struct UIEventID {
  enum PanelEvents : int {
    Start = 3000,
    ReturnRoleCreate = 3001,
    CreateRoleAddAttr = 3002,
    CreateRoleReduceAttr = 3003,
    RoleInfoChange = 3004,
    CurrentCourseClassAdd = 3005,
    HideTalkAll = 3006,
    ShowTalkAll = 3007,
    ShowTalkAllAndClick = 3008,
    UpdateLingPaiUI = 3009,
    HideBottomBtn = 3010,
    ShowBottomBtn = 3011,
    ZhuangChangEnd = 3012,
    CakeBuySucess = 3013,
    BookBuySucess = 3014,
    MarkSucess = 3015,
    MapDoneEvent = 3016,
    CloseGamePause = 3017,
    CloseFinalTest = 3018,
    UpdateSCRedPoint = 3019,
    JuBaoEventC = 3020,
    CloseTalk = 3021,
    Summer2EndCal = 3022,
    PaperTitleSel = 3023,
    CloseChatPanel = 3024,
    CheckChangeBg = 3025,
    UpdateTJRedPoint = 3026,
    UpdateSignRedPoint = 3027,
    // Exclusive upper bound: a further message would take 3028 and push End to 3029, so that Start
    // < id < End keeps holding for each message.
    End = 3028,
  };
};

}  // namespace Veltric
