/*
 * Compile-time table from panel names to layout paths, holding string literals and no runtime
 * state. PanelAlert shows how an entry is used: its kLayout, a std::string_view, is initialized
 * from the constant of the same name. Paths fall into three folders, UIPrefab itself and its
 * LittleGame and Paper subfolders, so a path cannot be built from the panel name alone.
 */
#pragma once

namespace Veltric {

// Layout path of every panel, named after its panel class (PanelPaiFace has none). A panel class
// declares its layout from here once, as its kLayout, which PanelManager::Open reads.
struct PanelConf {
  // As static constexpr members these are implicitly inline since C++17, so the header can be
  // included in many source files without a separate definition. The literals live as long as the
  // program, so a string_view made from one never dangles.
  static constexpr const char* PanelRoleCreate = "Resources/UIPrefab/PanelRoleCreate";
  static constexpr const char* PanelSmallVideo = "Resources/UIPrefab/PanelSmallVideo";
  static constexpr const char* PanelLogin = "Resources/UIPrefab/PanelLogin";
  static constexpr const char* PanelLobby = "Resources/UIPrefab/PanelLobby";
  static constexpr const char* PanelToast = "Resources/UIPrefab/PanelToast";
  // The constant shares its name with the class PanelAlert, so code outside this struct has to
  // write PanelConf::PanelAlert to get the path and not the type.
  static constexpr const char* PanelAlert = "Resources/UIPrefab/PanelAlert";
  static constexpr const char* PanelClassEnd = "Resources/UIPrefab/PanelClassEnd";
  static constexpr const char* PanelKeChengBiao = "Resources/UIPrefab/PanelKeChengBiao";
  static constexpr const char* PanelPerson = "Resources/UIPrefab/PanelPerson";
  static constexpr const char* PanelTalk = "Resources/UIPrefab/PanelTalk";
  static constexpr const char* PanelTaoKe = "Resources/UIPrefab/PanelTaoKe";
  static constexpr const char* PanelClass = "Resources/UIPrefab/PanelClass";
  static constexpr const char* PanelProcessing = "Resources/UIPrefab/PanelProcessing";
  static constexpr const char* PanelBigMap = "Resources/UIPrefab/PanelBigMap";
  static constexpr const char* PanelFood = "Resources/UIPrefab/PanelFood";
  static constexpr const char* PanelFoodEnd = "Resources/UIPrefab/PanelFoodEnd";
  static constexpr const char* PanelCake = "Resources/UIPrefab/PanelCake";
  static constexpr const char* PanelBook = "Resources/UIPrefab/PanelBook";
  static constexpr const char* PanelSetting = "Resources/UIPrefab/PanelSetting";
  static constexpr const char* PanelOnLine = "Resources/UIPrefab/PanelOnLine";
  static constexpr const char* PanelBank = "Resources/UIPrefab/PanelBank";
  static constexpr const char* PanelSchoolMart = "Resources/UIPrefab/PanelSchoolMart";
  static constexpr const char* PanelChat = "Resources/UIPrefab/PanelChat";
  static constexpr const char* PanelChatDetail = "Resources/UIPrefab/PanelChatDetail";
  static constexpr const char* PanelUserInfo = "Resources/UIPrefab/PanelUserInfo";
  static constexpr const char* PanelSendGift = "Resources/UIPrefab/PanelSendGift";
  static constexpr const char* PanelSelectCourse = "Resources/UIPrefab/PanelSelectCourse";
  static constexpr const char* PanelMidRank = "Resources/UIPrefab/PanelMidRank";
  // Separate from both PanelTalk and PanelChat. All entries have the same type, so using the wrong
  // one of such similar names still compiles and only shows when the wrong layout is opened.
  static constexpr const char* PanelTalkChat = "Resources/UIPrefab/PanelTalkChat";
  static constexpr const char* PanelDayTask = "Resources/UIPrefab/PanelDayTask";
  static constexpr const char* PanelGetAward = "Resources/UIPrefab/PanelGetAward";
  static constexpr const char* PanelLucky = "Resources/UIPrefab/PanelLucky";
  // Lies directly in UIPrefab, unlike PanelFinalTest and PanelFinalOver, which are in LittleGame.
  static constexpr const char* PanelFinalCal = "Resources/UIPrefab/PanelFinalCal";
  static constexpr const char* PanelTools = "Resources/UIPrefab/PanelTools";
  static constexpr const char* PanelShiXi = "Resources/UIPrefab/PanelShiXi";
  static constexpr const char* PanelLiHui = "Resources/UIPrefab/PanelLiHui";
  static constexpr const char* PanelShiXiCal = "Resources/UIPrefab/PanelShiXiCal";
  static constexpr const char* PanelManHua = "Resources/UIPrefab/PanelManHua";
  static constexpr const char* PanelSignDay = "Resources/UIPrefab/PanelSignDay";
  static constexpr const char* PanelDaGongEnd = "Resources/UIPrefab/PanelDaGongEnd";
  static constexpr const char* PanelSummer = "Resources/UIPrefab/PanelSummer";
  static constexpr const char* PanelSummerCal = "Resources/UIPrefab/PanelSummerCal";
  static constexpr const char* PanelShuChong = "Resources/UIPrefab/PanelShuChong";
  static constexpr const char* PanelTuJian = "Resources/UIPrefab/PanelTuJian";
  static constexpr const char* PanelDaGongCal = "Resources/UIPrefab/PanelDaGongCal";
  static constexpr const char* PanelGameEnd = "Resources/UIPrefab/PanelGameEnd";
  static constexpr const char* PanelRealName = "Resources/UIPrefab/PanelRealName";
  static constexpr const char* PanelXieYi = "Resources/UIPrefab/PanelXieYi";
  // The capital P at the end belongs to the path as well as to the constant.
  static constexpr const char* PanelTiP = "Resources/UIPrefab/PanelTiP";
  // From here to PanelSelftOver the layouts are in the LittleGame subfolder; moving a layout
  // between folders means changing its string here, while code that uses the constant stays the
  // same.
  static constexpr const char* PanelFinalTest = "Resources/UIPrefab/LittleGame/PanelFinalTest";
  static constexpr const char* PanelFinalOver = "Resources/UIPrefab/LittleGame/PanelFinalOver";
  static constexpr const char* PanelJiaoJuan = "Resources/UIPrefab/LittleGame/PanelJiaoJuan";
  static constexpr const char* PanelSelfStudy = "Resources/UIPrefab/LittleGame/PanelSelfStudy";
  static constexpr const char* PanelEndSelfStudy = "Resources/UIPrefab/LittleGame/PanelEndSelfStudy";
  // Spelled this way in both the name and the path. The string is what locates the layout, so
  // correcting it here alone would make it point to a different one.
  static constexpr const char* PanelSelftOver = "Resources/UIPrefab/LittleGame/PanelSelftOver";
  // From here to the end the layouts are in the Paper subfolder.
  static constexpr const char* PanelLunBiglAlert = "Resources/UIPrefab/Paper/PanelLunBiglAlert";
  static constexpr const char* PanelLunSmallAlert = "Resources/UIPrefab/Paper/PanelLunSmallAlert";
  static constexpr const char* PanelLunWenKaiTi = "Resources/UIPrefab/Paper/PanelLunWenKaiTi";
  static constexpr const char* PanelZiXiRoom = "Resources/UIPrefab/Paper/PanelZiXiRoom";
  // The spelling of the string has to match the stored layout, whatever the constant is called.
  static constexpr const char* PanelLibiary = "Resources/UIPrefab/Paper/PanelLibiary";
};

}  // namespace Veltric
