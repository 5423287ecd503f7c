// The study room's writing tab: the ten paragraphs of the thesis and its five totals.
#include "academics/thesis/PanelZiXiRoom.h"

#include "academics/thesis/LunWenData.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/FileSaveConstKey.h"
#include "engine/text/Numbers.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;
using engine::text::FormatInt;

// The cast drops the fraction, which loses nothing here because Totals has already raised the
// values to whole numbers.
std::string Whole(float v) { return FormatInt(static_cast<std::int64_t>(v)); }

}  // namespace

// Fills slotViews_ by building object names from each slot tag, whose first two characters are the
// kind and the rest the number: "LJ1" gives "CircleLJ1", "GoLJHigh1" and "TxtLJLevel1". The other
// writing methods use view.circle without a null test, so this must run before them.
void PanelZiXiRoom::BindWriting() {
  for (int s = 1; s <= ThesisWriting::kSlots; ++s) {
    const std::string tag = ThesisWriting::Slots()[s - 1].tag;
    const std::string kind = tag.substr(0, 2), number = tag.substr(2);
    WritingSlotView& view = slotViews_[s - 1];
    view.circle = BindObject("Circle" + tag);
    view.view = {view.circle->GetComponent<engine::Image>(), BindObject("Go" + kind + "High" + number),
                 Bind<engine::Text>("Txt" + kind + "Level" + number), BindObject("Go" + kind + "Effct" + number),
                 Bind<engine::Text>("Txt" + kind + "Name" + number)};
  }
  SprFillPro = Bind<engine::Image>("SprFillPro");
  SprCCFillPro = Bind<engine::Image>("SprCCFillPro");
  SprCYFillPro = Bind<engine::Image>("SprCYFillPro");
  SprWSFillPro = Bind<engine::Image>("SprWSFillPro");
  SprXFFillPro = Bind<engine::Image>("SprXFFillPro");
  TxtPro = Bind<engine::Text>("TxtPro");
  TxtCCPro = Bind<engine::Text>("TxtCCPro");
  TxtCYPro = Bind<engine::Text>("TxtCYPro");
  TxtWSPro = Bind<engine::Text>("TxtWSPro");
  TxtXFPro = Bind<engine::Text>("TxtXFPro");
}

// Resets the state in memory and hides the circles. The save is not touched, and the texts and
// bars keep their last values until UpdateTotals runs.
void PanelZiXiRoom::ClearWriting() {
  totals_ = {};
  writing_ = {};
  for (WritingSlotView& view : slotViews_) view.circle->SetActive(false);
}

void PanelZiXiRoom::RestoreWriting() {
  // Without a saved record writing_ keeps what it holds, and the slots and totals below are drawn
  // from that.
  if (ToolsUtil::IsExist(K::save_keyLunWenDataAllAdd))
    writing_ = ToolsUtil::LoadData<MatChaLunDataAllAdd>(K::save_keyLunWenDataAllAdd);
  for (int s = 1; s <= ThesisWriting::kSlots; ++s) ShowWritingSlot(s);
  UpdateTotals();
}

void PanelZiXiRoom::ShowWritingSlot(int s) {
  const std::optional<MatChaLunData>& material = ThesisWriting::Slot(writing_, s);
  WritingSlotView& view = slotViews_[s - 1];
  view.circle->SetActive(material.has_value());
  if (material) view.view.Show(*material);
}

// Tests the selection, the remaining actions and the material type before asking. Nothing is
// changed until the question is confirmed and Place runs. Slot 4 sounds on the tap and the others
// in Place, whose s != 4 test keeps slot 4 from sounding twice.
void PanelZiXiRoom::OnClickWriteAdd(int s) {
  if (s == 4) ToolsUtil::PlayClickSound();
  if (!selData) return;
  if (lingPai <= 0) {
    ToolsUtil::ShowLowTip("行动次数不足", 2);
    return;
  }
  const WritingSlot& slot = ThesisWriting::Slots()[s - 1];
  if (selData->type != slot.type) {
    ToolsUtil::ShowLowTip("无法使用该类型", 2);
    return;
  }
  // The callback captures the slot number but not the material, so Place tests and reads selData
  // again when the answer comes.
  Ask("是否在此处使用<color=#ff3535>" + selData->name + "</color>作为" + slot.word + "?", [this, s] { Place(s); });
}

void PanelZiXiRoom::Place(int s) {
  if (!selData) return;
  // A rate equal to the limit passes: with MaxRate 30, a rate of 30 is placed and 31 is refused.
  if (selData->rate > selData->MaxRate) {
    ToolsUtil::ShowLowTip("查重率大于最高限度", 2);
    return;
  }
  if (s != 4) ToolsUtil::PlayClickSound();
  TxtFillDesc->SetText("写作中......0%");
  GoAniBg->SetActive(true);
  curAddIndex = s;
  ThesisWriting::Slot(writing_, s) = *selData;  // a material already there is replaced
  ShowWritingSlot(s);
  // ShowWritingSlot has just filled the widgets and shown the circle. It is hidden again while the
  // bar runs, and Written brings it back through curAddIndex.
  slotViews_[s - 1].circle->SetActive(false);
  // Out of the list at once, so a save during the sequence cannot keep it twice.
  RemoveSelectedRow();
  writingSequence_.Start(this, SprFill, TxtFillDesc, "写作中......", [this] { Written(); });
}

// Runs as the sequence's done callback. The totals and the action count change here, so during the
// sequence both still show the state before the placement.
void PanelZiXiRoom::Written() {
  GoAniBg->SetActive(false);
  ShowWritingSlot(curAddIndex);
  UpdateTotals();
  --lingPai;
  ShowActions();
}

// On confirmation the slot is emptied and the totals recomputed. The material does not go back to
// the list and lingPai is not raised.
void PanelZiXiRoom::OnClickWriteDel(int s) {
  Ask(" 是否删掉此段内容？", [this, s] {
    ToolsUtil::PlayClickSound();
    slotViews_[s - 1].circle->SetActive(false);
    ThesisWriting::Slot(writing_, s).reset();
    UpdateTotals();
  });
}

void PanelZiXiRoom::UpdateTotals() {
  // The totals are recomputed from all slots and a freshly loaded role, never adjusted by a
  // difference, so placing, replacing and deleting can share this method.
  totals_ = ThesisWriting::Totals(writing_, ToolsUtil::LoadRole());
  TxtPro->SetText(FormatInt(totals_.count) + "/10");
  SprFillPro->fillAmount = ThesisWriting::Fill(static_cast<float>(totals_.count), 10);
  // The four remaining lines need the targets of the saved topic. Without one, only the slot count
  // and its bar are refreshed.
  if (!ToolsUtil::IsExist(K::save_keyLunWenTitleData)) return;
  const LunWenData topic = ToolsUtil::LoadData<LunWenData>(K::save_keyLunWenTitleData);
  // A plagiarism total of 20 against a limit of 40 reads "20%/40%" and fills half the bar. Fill
  // stops at a full bar, while the text can show a total above its target.
  TxtCCPro->SetText(Whole(totals_.plagiarism) + "%/" + FormatInt(topic.ChaChong) + "%");
  SprCCFillPro->fillAmount = ThesisWriting::Fill(totals_.plagiarism, static_cast<float>(topic.ChaChong));
  TxtCYPro->SetText(Whole(totals_.points) + "/" + FormatInt(topic.lunDianPoint));
  SprCYFillPro->fillAmount = ThesisWriting::Fill(totals_.points, static_cast<float>(topic.lunDianPoint));
  TxtWSPro->SetText(Whole(totals_.evidence) + "/" + FormatInt(topic.lunJuPoint));
  SprWSFillPro->fillAmount = ThesisWriting::Fill(totals_.evidence, static_cast<float>(topic.lunJuPoint));
  TxtXFPro->SetText(Whole(totals_.argument) + "/" + FormatInt(topic.lunZhengPoint));
  SprXFFillPro->fillAmount = ThesisWriting::Fill(totals_.argument, static_cast<float>(topic.lunZhengPoint));
}

}  // namespace Veltric
