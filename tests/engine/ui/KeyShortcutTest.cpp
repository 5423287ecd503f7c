/*
 * Checks which listener hears a key: of two active owners the later one gets it alone, a selected
 * input field keeps it from both, and a destroyed owner hears nothing more.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/Harness.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiRoot.h"

namespace {

using engine::Key;

TEST(KeyShortcutTest, TheScreenOnTopGetsTheKeyUnlessAFieldIsSelected) {
  engine::testing::Harness h;
  auto& events = h.app().Service<engine::EventSystem>();
  auto* common = h.app().Service<engine::UiRoot>().common();
  std::vector<std::string> got;
  auto* game = h.app().scene().Create("Game", common)->AddComponent<engine::Component>();
  auto* dialog = h.app().scene().Create("Dialog", common)->AddComponent<engine::Component>();
  events.AddKeyListener(game, [&](Key k) { got.push_back("game " + std::to_string(static_cast<int>(k))); });
  const int top = events.AddKeyListener(dialog, [&](Key) { got.push_back("dialog"); });

  events.KeyPress(Key::Escape);
  dialog->gameObject()->SetActive(false);  // a hidden screen is passed over
  events.KeyPress(Key::Left);
  dialog->gameObject()->SetActive(true);
  // The dialog is active again by now, so only the removal lets the next key through to the game.
  events.RemoveKeyListener(top);
  events.KeyPress(Key::Space);
  EXPECT_EQ(got, (std::vector<std::string>{"dialog", "game " + std::to_string(static_cast<int>(Key::Left)),
                                           "game " + std::to_string(static_cast<int>(Key::Space))}));

  // A selected input field keeps the keys for itself.
  got.clear();
  auto* field = h.app().scene().Create("Field", common);
  // No image is needed, as the field is selected directly and not by a tap.
  field->AddComponent<engine::InputField>();
  events.SetSelected(field);
  events.KeyPress(Key::Left);
  EXPECT_TRUE(got.empty());

  // A destroyed owner takes its listener with it.
  events.SetSelected(nullptr);
  // The selection was cleared first, so the silence that follows comes from the lost listener and
  // not from the field.
  h.app().scene().Destroy(game->gameObject());
  h.Step();
  events.KeyPress(Key::Right);
  EXPECT_TRUE(got.empty());
}

}  // namespace
