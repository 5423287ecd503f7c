/*
 * Holds asset-bundle names and asset names as compile-time strings, one struct for each bundle. In
 * every struct BundleName is the bundle and the remaining constants are the assets inside it, so
 * the two belong together only when taken from the same struct. The structs are plain scopes: they
 * keep no state, run no code and need no object. All but Common, Materials and Font hold a single
 * asset spelled exactly like the struct, with the bundle name being that spelling in lower case.
 */
#pragma once

// Asset-bundle names and the asset names inside them, as the bundles were built. The game
// loads by path and reads none of these; they document what the shipped content holds.
namespace Veltric::QAssetBundle {

// Holds two assets, so the struct name alone does not say which one is meant. Both asset strings
// are lower case with an underscore, unlike the mixed case used in the other structs.
struct Common {
  // The same constant name appears in every struct with a different value, so it has to be
  // qualified, as in Common::BundleName. Static constexpr members are implicitly inline, which
  // lets several source files include this header without duplicate definitions.
  static constexpr const char* BundleName = "common";
  // The values are plain character pointers, so == between two of them compares addresses. Compare
  // through std::string_view to compare the text.
  static constexpr const char* BTN_CLOSE = "btn_close";
  static constexpr const char* FRAME_CONVERSATION = "frame_conversation";
};
// The constant names lose the case of the strings: UIBLUR stands for "UIBlur". Take the value from
// the constant and do not rebuild it from the identifier.
struct Materials {
  static constexpr const char* BundleName = "materials";
  static constexpr const char* UIBLUR = "UIBlur";
  static constexpr const char* UIGREY = "UIGrey";
};
// The asset cannot be derived from the struct name here: the bundle is "font" but the asset in it
// is "GameFont".
struct Font {
  static constexpr const char* BundleName = "font";
  static constexpr const char* GAMEFONT = "GameFont";
};
// Shows the pattern that the structs below repeat: ClassIcon gives the bundle "classicon" and the
// asset "ClassIcon". The constant is written CLASSICON because C++ does not let a static data
// member have the same name as its class.
struct ClassIcon {
  static constexpr const char* BundleName = "classicon";
  static constexpr const char* CLASSICON = "ClassIcon";
};
struct FoodIcon {
  static constexpr const char* BundleName = "foodicon";
  static constexpr const char* FOODICON = "FoodIcon";
};
struct HeadIcon {
  static constexpr const char* BundleName = "headicon";
  static constexpr const char* HEADICON = "HeadIcon";
};
// Icon comes first in this name and last in the other icon structs, so a search for names that end
// in "icon" does not find this bundle.
struct IconAdress {
  static constexpr const char* BundleName = "iconadress";
  static constexpr const char* ICONADRESS = "IconAdress";
};
struct ItemIcon {
  static constexpr const char* BundleName = "itemicon";
  static constexpr const char* ITEMICON = "ItemIcon";
};
struct PersonBody {
  static constexpr const char* BundleName = "personbody";
  static constexpr const char* PERSONBODY = "PersonBody";
};
struct PersonFace {
  static constexpr const char* BundleName = "personface";
  static constexpr const char* PERSONFACE = "PersonFace";
};
struct StoreIcon {
  static constexpr const char* BundleName = "storeicon";
  static constexpr const char* STOREICON = "StoreIcon";
};
// From here to the end the struct and asset names begin with Panel and the bundle names with
// "panel". A new entry on this pattern needs its name in three forms: as written for the struct
// and the asset, in lower case for the bundle, and in upper case for the constant.
struct PanelRoleCreate {
  static constexpr const char* BundleName = "panelrolecreate";
  static constexpr const char* PANELROLECREATE = "PanelRoleCreate";
};
struct PanelSmallVideo {
  static constexpr const char* BundleName = "panelsmallvideo";
  static constexpr const char* PANELSMALLVIDEO = "PanelSmallVideo";
};
struct PanelLogin {
  static constexpr const char* BundleName = "panellogin";
  static constexpr const char* PANELLOGIN = "PanelLogin";
};
struct PanelLobby {
  static constexpr const char* BundleName = "panellobby";
  static constexpr const char* PANELLOBBY = "PanelLobby";
};
struct PanelToast {
  static constexpr const char* BundleName = "paneltoast";
  static constexpr const char* PANELTOAST = "PanelToast";
};
struct PanelAlert {
  static constexpr const char* BundleName = "panelalert";
  static constexpr const char* PANELALERT = "PanelAlert";
};
// The bundle name begins with the whole of "panelclass", which is a bundle of its own below. Match
// bundle names in full, because a prefix test for "panelclass" accepts both.
struct PanelClassEnd {
  static constexpr const char* BundleName = "panelclassend";
  static constexpr const char* PANELCLASSEND = "PanelClassEnd";
};
struct PanelKeChengBiao {
  static constexpr const char* BundleName = "panelkechengbiao";
  static constexpr const char* PANELKECHENGBIAO = "PanelKeChengBiao";
};
struct PanelPerson {
  static constexpr const char* BundleName = "panelperson";
  static constexpr const char* PANELPERSON = "PanelPerson";
};
// "paneltalk" is also the beginning of "paneltalkchat", so these two need a full match as well.
struct PanelTalk {
  static constexpr const char* BundleName = "paneltalk";
  static constexpr const char* PANELTALK = "PanelTalk";
};
struct PanelTaoKe {
  static constexpr const char* BundleName = "paneltaoke";
  static constexpr const char* PANELTAOKE = "PanelTaoKe";
};
struct PanelClass {
  static constexpr const char* BundleName = "panelclass";
  static constexpr const char* PANELCLASS = "PanelClass";
};
struct PanelProcessing {
  static constexpr const char* BundleName = "panelprocessing";
  static constexpr const char* PANELPROCESSING = "PanelProcessing";
};
struct PanelBigMap {
  static constexpr const char* BundleName = "panelbigmap";
  static constexpr const char* PANELBIGMAP = "PanelBigMap";
};
struct PanelFood {
  static constexpr const char* BundleName = "panelfood";
  static constexpr const char* PANELFOOD = "PanelFood";
};
// Separate from PanelFood, whose bundle name "panelfood" is a prefix of this one.
struct PanelFoodEnd {
  static constexpr const char* BundleName = "panelfoodend";
  static constexpr const char* PANELFOODEND = "PanelFoodEnd";
};
struct PanelCake {
  static constexpr const char* BundleName = "panelcake";
  static constexpr const char* PANELCAKE = "PanelCake";
};
struct PanelBook {
  static constexpr const char* BundleName = "panelbook";
  static constexpr const char* PANELBOOK = "PanelBook";
};
struct PanelSetting {
  static constexpr const char* BundleName = "panelsetting";
  static constexpr const char* PANELSETTING = "PanelSetting";
};
// The asset has a capital L in the middle, which the lower-case bundle name does not show. The
// asset name can therefore not be recovered from "panelonline".
struct PanelOnLine {
  static constexpr const char* BundleName = "panelonline";
  static constexpr const char* PANELONLINE = "PanelOnLine";
};
struct PanelBank {
  static constexpr const char* BundleName = "panelbank";
  static constexpr const char* PANELBANK = "PanelBank";
};
struct PanelSchoolMart {
  static constexpr const char* BundleName = "panelschoolmart";
  static constexpr const char* PANELSCHOOLMART = "PanelSchoolMart";
};
// Three bundles have Chat in their names: this one, PanelChatDetail and PanelTalkChat. Only
// PanelChatDetail shares the prefix "panelchat"; PanelTalkChat has the word at its end.
struct PanelChat {
  static constexpr const char* BundleName = "panelchat";
  static constexpr const char* PANELCHAT = "PanelChat";
};
struct PanelChatDetail {
  static constexpr const char* BundleName = "panelchatdetail";
  static constexpr const char* PANELCHATDETAIL = "PanelChatDetail";
};
struct PanelUserInfo {
  static constexpr const char* BundleName = "paneluserinfo";
  static constexpr const char* PANELUSERINFO = "PanelUserInfo";
};
struct PanelSendGift {
  static constexpr const char* BundleName = "panelsendgift";
  static constexpr const char* PANELSENDGIFT = "PanelSendGift";
};
struct PanelSelectCourse {
  static constexpr const char* BundleName = "panelselectcourse";
  static constexpr const char* PANELSELECTCOURSE = "PanelSelectCourse";
};
struct PanelMidRank {
  static constexpr const char* BundleName = "panelmidrank";
  static constexpr const char* PANELMIDRANK = "PanelMidRank";
};
struct PanelTalkChat {
  static constexpr const char* BundleName = "paneltalkchat";
  static constexpr const char* PANELTALKCHAT = "PanelTalkChat";
};
struct PanelDayTask {
  static constexpr const char* BundleName = "paneldaytask";
  static constexpr const char* PANELDAYTASK = "PanelDayTask";
};
struct PanelGetAward {
  static constexpr const char* BundleName = "panelgetaward";
  static constexpr const char* PANELGETAWARD = "PanelGetAward";
};
struct PanelLucky {
  static constexpr const char* BundleName = "panellucky";
  static constexpr const char* PANELLUCKY = "PanelLucky";
};
// PanelFinalTest and PanelFinalOver share the beginning of this name, but no struct is called
// PanelFinal, so the ending is always needed.
struct PanelFinalCal {
  static constexpr const char* BundleName = "panelfinalcal";
  static constexpr const char* PANELFINALCAL = "PanelFinalCal";
};
struct PanelTools {
  static constexpr const char* BundleName = "paneltools";
  static constexpr const char* PANELTOOLS = "PanelTools";
};
struct PanelShiXi {
  static constexpr const char* BundleName = "panelshixi";
  static constexpr const char* PANELSHIXI = "PanelShiXi";
};
struct PanelLiHui {
  static constexpr const char* BundleName = "panellihui";
  static constexpr const char* PANELLIHUI = "PanelLiHui";
};
// Extends the name PanelShiXi, and PanelSummerCal extends PanelSummer in the same way. In both
// pairs the shorter name is a bundle of its own.
struct PanelShiXiCal {
  static constexpr const char* BundleName = "panelshixical";
  static constexpr const char* PANELSHIXICAL = "PanelShiXiCal";
};
struct PanelManHua {
  static constexpr const char* BundleName = "panelmanhua";
  static constexpr const char* PANELMANHUA = "PanelManHua";
};
struct PanelSignDay {
  static constexpr const char* BundleName = "panelsignday";
  static constexpr const char* PANELSIGNDAY = "PanelSignDay";
};
// Paired with PanelDaGongCal further down; the part they share is not a bundle by itself.
struct PanelDaGongEnd {
  static constexpr const char* BundleName = "paneldagongend";
  static constexpr const char* PANELDAGONGEND = "PanelDaGongEnd";
};
struct PanelSummer {
  static constexpr const char* BundleName = "panelsummer";
  static constexpr const char* PANELSUMMER = "PanelSummer";
};
struct PanelSummerCal {
  static constexpr const char* BundleName = "panelsummercal";
  static constexpr const char* PANELSUMMERCAL = "PanelSummerCal";
};
struct PanelShuChong {
  static constexpr const char* BundleName = "panelshuchong";
  static constexpr const char* PANELSHUCHONG = "PanelShuChong";
};
struct PanelTuJian {
  static constexpr const char* BundleName = "paneltujian";
  static constexpr const char* PANELTUJIAN = "PanelTuJian";
};
struct PanelDaGongCal {
  static constexpr const char* BundleName = "paneldagongcal";
  static constexpr const char* PANELDAGONGCAL = "PanelDaGongCal";
};
struct PanelGameEnd {
  static constexpr const char* BundleName = "panelgameend";
  static constexpr const char* PANELGAMEEND = "PanelGameEnd";
};
struct PanelRealName {
  static constexpr const char* BundleName = "panelrealname";
  static constexpr const char* PANELREALNAME = "PanelRealName";
};
struct PanelXieYi {
  static constexpr const char* BundleName = "panelxieyi";
  static constexpr const char* PANELXIEYI = "PanelXieYi";
};
// The last letter of the asset is a capital P, while the bundle name is all lower case. A
// case-sensitive lookup of the asset needs "PanelTiP" exactly.
struct PanelTiP {
  static constexpr const char* BundleName = "paneltip";
  static constexpr const char* PANELTIP = "PanelTiP";
};
struct PanelFinalTest {
  static constexpr const char* BundleName = "panelfinaltest";
  static constexpr const char* PANELFINALTEST = "PanelFinalTest";
};
struct PanelFinalOver {
  static constexpr const char* BundleName = "panelfinalover";
  static constexpr const char* PANELFINALOVER = "PanelFinalOver";
};
struct PanelJiaoJuan {
  static constexpr const char* BundleName = "paneljiaojuan";
  static constexpr const char* PANELJIAOJUAN = "PanelJiaoJuan";
};
struct PanelSelfStudy {
  static constexpr const char* BundleName = "panelselfstudy";
  static constexpr const char* PANELSELFSTUDY = "PanelSelfStudy";
};
// End stands before SelfStudy here, whereas PanelClassEnd and PanelFoodEnd have it last. A prefix
// search for "panelselfstudy" therefore finds only the struct above.
struct PanelEndSelfStudy {
  static constexpr const char* BundleName = "panelendselfstudy";
  static constexpr const char* PANELENDSELFSTUDY = "PanelEndSelfStudy";
};
// The t before Over is part of the struct name, the bundle and the asset alike, so a text search
// has to include it.
struct PanelSelftOver {
  static constexpr const char* BundleName = "panelselftover";
  static constexpr const char* PANELSELFTOVER = "PanelSelftOver";
};
// The name has an l between Big and Alert, and it appears in both strings too. Do not form this
// name from PanelLunSmallAlert by exchanging Small for Big.
struct PanelLunBiglAlert {
  static constexpr const char* BundleName = "panellunbiglalert";
  static constexpr const char* PANELLUNBIGLALERT = "PanelLunBiglAlert";
};
struct PanelLunSmallAlert {
  static constexpr const char* BundleName = "panellunsmallalert";
  static constexpr const char* PANELLUNSMALLALERT = "PanelLunSmallAlert";
};
struct PanelLunWenKaiTi {
  static constexpr const char* BundleName = "panellunwenkaiti";
  static constexpr const char* PANELLUNWENKAITI = "PanelLunWenKaiTi";
};
struct PanelZiXiRoom {
  static constexpr const char* BundleName = "panelzixiroom";
  static constexpr const char* PANELZIXIROOM = "PanelZiXiRoom";
};
// Struct, bundle and asset share the spelling Libiary; changing one of them alone would break the
// match between them.
struct PanelLibiary {
  static constexpr const char* BundleName = "panellibiary";
  static constexpr const char* PANELLIBIARY = "PanelLibiary";
};
struct PanelPaiFace {
  static constexpr const char* BundleName = "panelpaiface";
  static constexpr const char* PANELPAIFACE = "PanelPaiFace";
};

}  // namespace Veltric::QAssetBundle
