/*
 * Holds the names under which saved values are stored and found again, so that the code that
 * writes a value and the code that reads it use the same text. The text is what ends up in the
 * save: changing it, even by one letter or its case, cuts existing saves off from their value. The
 * constants do not say which file a key belongs to, except where a comment does, so the role or
 * shared choice is made by the code that uses them. They are plain C strings, so comparing two of
 * them with == compares addresses, not text.
 */
#pragma once

namespace Veltric {

// Every save key, each named after itself. Role keys get the slot number appended by the save
// store of ToolsUtil; keys of the shared file are used as they are.
struct FileSaveConstKey {
  static constexpr const char* save_keyFirst = "save_keyFirst";
  static constexpr const char* save_keyAgreeXieYi = "save_keyAgreeXieYi";
  static constexpr const char* save_keyUserId = "save_keyUserId";
  // With slot 2, a role key like this one becomes save_keyRoleInfo2. No key here ends in a digit,
  // and a new one should not either: a key plus its slot number could then equal another key.
  static constexpr const char* save_keyRoleInfo = "save_keyRoleInfo";
  static constexpr const char* save_keyRoleBankSaveMoney = "save_keyRoleBankSaveMoney";
  static constexpr const char* save_keyRoleBankSaveTurn = "save_keyRoleBankSaveTurn";
  // This key and the four after it are spelled with a capital K in save_Key, in the name and in
  // the text alike. A search or prefix test for save_key that minds case passes over them.
  static constexpr const char* save_KeyRoleDaiKuanEveryMoney = "save_KeyRoleDaiKuanEveryMoney";
  static constexpr const char* save_KeyRoleDaiKuanTotalMoney = "save_KeyRoleDaiKuanTotalMoney";
  static constexpr const char* save_KeyRoleDaiKuanTurn = "save_KeyRoleDaiKuanTurn";
  static constexpr const char* save_KeyRoleHuanKCount = "save_KeyRoleHuanKCount";
  static constexpr const char* save_KeyRoleMidRank = "save_KeyRoleMidRank";
  static constexpr const char* save_keyCurrentLessonJie = "save_keyCurrentLessonJie";
  static constexpr const char* save_keyCurrentLesson = "save_keyCurrentLesson";
  // Differs from the next key only in its last letter, so a mix-up compiles and quietly reads the
  // other value.
  static constexpr const char* save_keyCurrentPaiKeS = "save_keyCurrentPaiKeS";
  static constexpr const char* save_keyCurrentPaiKeX = "save_keyCurrentPaiKeX";
  // The spelling of this key and that of save_keyChatHisStory differ, and both are part of the
  // stored name.
  static constexpr const char* save_keyHisStroyProcess = "save_keyHisStroyProcess";
  static constexpr const char* save_keyHaveDoneStage = "save_keyHaveDoneStage";
  static constexpr const char* save_keyEventOperator = "save_keyEventOperator";
  static constexpr const char* save_keySwitchOpen = "save_keySwitchOpen";
  static constexpr const char* save_keyEventAllDone = "save_keyEventAllDone";
  static constexpr const char* save_keyPassCount = "save_keyPassCount";
  static constexpr const char* save_keyUnLockAdress = "save_keyUnLockAdress";
  static constexpr const char* save_keyTurnHaveFood = "save_keyTurnHaveFood";
  static constexpr const char* save_keyMapLingPai = "save_keyMapLingPai";
  static constexpr const char* save_keyHaveMap = "save_keyHaveMap";
  static constexpr const char* save_keyMapCount = "save_keyMapCount";
  static constexpr const char* save_keyHaoGanDuNpc = "save_keyHaoGanDuNpc";
  static constexpr const char* save_keyFriendList = "save_keyFriendList";
  static constexpr const char* save_keyTurnCheckChat = "save_keyTurnCheckChat";
  static constexpr const char* save_keyTurnCheckStatues = "save_keyTurnCheckStatues";
  static constexpr const char* save_keyCakeHaveDone = "save_keyCakeHaveDone";
  static constexpr const char* save_keyBookHaveDone = "save_keyBookHaveDone";
  static constexpr const char* save_keyBookShowStore = "save_keyBookShowStore";
  static constexpr const char* save_keyMarkHaveDone = "save_keyMarkHaveDone";
  // The three lists have their number written out as a word, which keeps them apart from the digit
  // added for a slot.
  static constexpr const char* save_keyMarkListOne = "save_keyMarkListOne";
  static constexpr const char* save_keyMarkListTwo = "save_keyMarkListTwo";
  static constexpr const char* save_keyMarkListThree = "save_keyMarkListThree";
  static constexpr const char* save_keyMarkCount = "save_keyMarkCount";
  static constexpr const char* save_keyMarkTimeDone = "save_keyMarkTimeDone";
  static constexpr const char* save_keyChatHisStory = "save_keyChatHisStory";
  static constexpr const char* save_keyChatMonCount = "save_keyChatMonCount";
  static constexpr const char* save_keyChatYueHuiSucess = "save_keyChatYueHuiSucess";
  // Separate from save_keyAllYueHuiNpcId below; writing one leaves the other as it was.
  static constexpr const char* save_keyYueHuiNpcId = "save_keyYueHuiNpcId";
  static constexpr const char* save_keyAllYueHuiNpcId = "save_keyAllYueHuiNpcId";
  static constexpr const char* save_keyYueHuiEnterMap = "save_keyYueHuiEnterMap";
  static constexpr const char* save_keyChatNpCHobby = "save_keyChatNpCHobby";
  static constexpr const char* save_keyNewChatId = "save_keyNewChatId";
  // This is the beginning of the next key's text, so the two can be told apart only by comparing
  // the whole key, not a prefix.
  static constexpr const char* save_keyHaveDoneBaGua = "save_keyHaveDoneBaGua";
  static constexpr const char* save_keyHaveDoneBaGuaNpcId = "save_keyHaveDoneBaGuaNpcId";
  static constexpr const char* save_keySendGiftNpcId = "save_keySendGiftNpcId";
  // The All and Current keys are two separate entries, and nothing here ties them together; code
  // that changes one has to update the other itself if they are to agree.
  static constexpr const char* save_keyAllFinalTestScore = "save_keyAllFinalTestScore";
  static constexpr const char* save_keyCurrentFinalTestScore = "save_keyCurrentFinalTestScore";
  static constexpr const char* save_keyFreeLuckyCount = "save_keyFreeLuckyCount";
  static constexpr const char* save_keyLuckVideoCount = "save_keyLuckVideoCount";
  // Not the same entry as save_keyCommonShuChongVideoCount further down, though only one word
  // separates them.
  static constexpr const char* save_keyShuChongVideoCount = "save_keyShuChongVideoCount";
  static constexpr const char* save_keyGetCoinVideoCount = "save_keyGetCoinVideoCount";
  static constexpr const char* save_keyDayTaskInfo = "save_keyDayTaskInfo";
  static constexpr const char* save_keyDayVideoCount = "save_keyDayVideoCount";
  static constexpr const char* save_keyDayVideoInfo = "save_keyDayVideoInfo";
  // Also the beginning of the next key, with the same need for a whole-key comparison.
  static constexpr const char* save_keyLastTime = "save_keyLastTime";
  static constexpr const char* save_keyLastTimeEveryPerson = "save_keyLastTimeEveryPerson";
  static constexpr const char* save_keyPlayerStatues = "save_keyPlayerStatues";
  static constexpr const char* save_keyPlayerTaoKe = "save_keyPlayerTaoKe";
  // The keys of this group use two spellings, Sumerr and Summer. Each is fixed by the saves that
  // already contain it, so evening them out would lose the stored values.
  static constexpr const char* save_keySumerrHuoGuoDian = "save_keySumerrHuoGuoDian";
  static constexpr const char* save_keySumerrLvYou = "save_keySumerrLvYou";
  // A separate entry from save_keySumerrShiXiStatue, whose text starts with this one.
  static constexpr const char* save_keySumerrShiXi = "save_keySumerrShiXi";
  static constexpr const char* save_keySummerLiHuiData = "save_keySummerLiHuiData";
  static constexpr const char* save_keySummerTotalYeJI = "save_keySummerTotalYeJI";
  static constexpr const char* save_keySummerYouHaoDu = "save_keySummerYouHaoDu";
  static constexpr const char* save_keySumerrDaGongStatue = "save_keySumerrDaGongStatue";
  static constexpr const char* save_keySumerrDuJiaStatue = "save_keySumerrDuJiaStatue";
  static constexpr const char* save_keySumerrShiXiStatue = "save_keySumerrShiXiStatue";
  static constexpr const char* save_keyAllSumerrStatue = "save_keyAllSumerrStatue";
  static constexpr const char* save_keyTurnProcessDone = "save_keyTurnProcessDone";
  static constexpr const char* save_keyCommonShuChongCount = "save_keyCommonShuChongCount";
  static constexpr const char* save_keyCommonShuChongVideoCount = "save_keyCommonShuChongVideoCount";
  // This key and the next differ in Common against Role, and they are two independent entries.
  static constexpr const char* save_keyCommonShuChongConfig = "save_keyCommonShuChongConfig";
  static constexpr const char* save_keyRoleShuChongConfig = "save_keyRoleShuChongConfig";
  static constexpr const char* save_keyCommonAllLockEnd = "save_keyCommonAllLockEnd";
  static constexpr const char* save_keyCommonEndAward = "save_keyCommonEndAward";
  // This key and the two after it share the TurnHave prefix, but save_keyTurnKeHuDaYe, the fourth,
  // lacks Have, so a prefix test on TurnHave would miss it.
  static constexpr const char* save_keyTurnHaveHongBao = "save_keyTurnHaveHongBao";
  static constexpr const char* save_keyTurnHaveZhaoCaiMao = "save_keyTurnHaveZhaoCaiMao";
  static constexpr const char* save_keyTurnHaveYuPuSha = "save_keyTurnHaveYuPuSha";
  static constexpr const char* save_keyTurnKeHuDaYe = "save_keyTurnKeHuDaYe";
  static constexpr const char* save_keyLastBgName = "save_keyLastBgName";
  static constexpr const char* save_keyLunWenFreeCount = "save_keyLunWenFreeCount";
  static constexpr const char* save_keyLunWenTitleData = "save_keyLunWenTitleData";
  static constexpr const char* save_keyWeather = "save_keyWeather";
  static constexpr const char* save_keyLibaryData = "save_keyLibaryData";
  // From here on the names switch between Lun and LunWen, so neither prefix alone finds the whole
  // group.
  static constexpr const char* save_keyLunTotalPro = "save_keyLunTotalPro";
  static constexpr const char* save_keyLunWenDataAllAdd = "save_keyLunWenDataAllAdd";
  static constexpr const char* save_keyLunWenDataZhengLI = "save_keyLunWenDataZhengLI";
  static constexpr const char* save_keyLunChaChongPro = "save_keyLunChaChongPro";
  static constexpr const char* save_keyLunChongYingPro = "save_keyLunChongYingPro";
  static constexpr const char* save_keyLunWanShanPro = "save_keyLunWanShanPro";
  static constexpr const char* save_keyLunXinFuPro = "save_keyLunXinFuPro";
  static constexpr const char* save_keyLunWenYouXiu = "save_keyLunWenYouXiu";
  static constexpr const char* save_keyFinalSpeTask = "save_keyFinalSpeTask";
  static constexpr const char* save_keyXianLiaoID = "save_keyXianLiaoID";
  // The three sign-day keys are independent entries: clearing one does not reset the other two.
  static constexpr const char* save_keySignDayTime = "save_keySignDayTime";
  static constexpr const char* save_keyNewSignDay = "save_keyNewSignDay";
  static constexpr const char* save_keyHaveSignDay = "save_keyHaveSignDay";
  static constexpr const char* save_keySkinList = "save_keySkinList";
  // The next key adds New to this name and is stored on its own, so a value saved under one is not
  // found under the other.
  static constexpr const char* save_keyHaveShare = "save_keyHaveShare";
  static constexpr const char* save_keyNewHaveShare = "save_keyNewHaveShare";
  // Shared: gift-code items redeemed on the title screen, for the slot played next.
  static constexpr const char* save_keyPendingGiftItems = "save_keyPendingGiftItems";
  // Role file: the graduation report's bookworm total already credited to the shared count.
  static constexpr const char* save_keyFinalCalCredited = "save_keyFinalCalCredited";
  // The restaurant result's last business round has run and the result is not yet granted.
  static constexpr const char* save_keyDaGongCalUpdated = "save_keyDaGongCalUpdated";
};

}  // namespace Veltric
