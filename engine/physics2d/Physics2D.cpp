/*
 * Finds trigger contacts after each fixed step and reports them as enter, stay and exit calls.
 * Step() matches the pairs that overlap now against contacts_ from the step before, stores the new
 * list and only then delivers, exits first. Handlers may destroy or hide objects, so both sides
 * are checked again during delivery. toldA and toldB record which side was told of the start, and
 * only such a side hears of stays and the exit.
 */
#include "engine/physics2d/Physics2D.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// A side can be called: its collider and object are alive and active.
bool Receives(const Collider2D& c) { return !c.destroyPending() && c.gameObject()->activeInHierarchy() && !c.gameObject()->destroyPending(); }

uint64_t Deactivations(const Collider2D& c) { return c.gameObject()->deactivationCount(); }

}  // namespace

Physics2D::Physics2D(App& app) : app_(app) {
  systemId_ = app_.AddSystem(App::Phase::AfterFixedStep, [this] { Step(); });
}

Physics2D::~Physics2D() { app_.RemoveSystem(systemId_); }

void Physics2D::Register(Collider2D* collider) {
  for (auto& r : colliders_)
    if (r.get() == collider) return;
  colliders_.emplace_back(collider);
}

void Physics2D::Unregister(Collider2D* collider) {
  // Also drops entries whose collider is already gone.
  std::erase_if(colliders_, [collider](const Ref<Collider2D>& r) { return !r || r.get() == collider; });
  std::vector<std::shared_ptr<Contact>> ending;
  std::erase_if(contacts_, [&](const std::shared_ptr<Contact>& c) {
    bool mine = c->keyA == collider || c->keyB == collider;
    if (mine) ending.push_back(c);
    return mine;
  });
  // The contacts have left contacts_ by now, so a handler that causes another Unregister() cannot
  // disturb this loop; ending keeps them alive.
  for (auto& c : ending) Deliver(Kind::Exit, *c);
}

bool Physics2D::StillHolds(const Contact& c) const {
  Collider2D* a = c.a.get();
  Collider2D* b = c.b.get();
  // Leaving the active hierarchy ends a contact even when the object is shown again since.
  return a && b && a->Participates() && b->Participates() && Deactivations(*a) == c.deactivationsA &&
         Deactivations(*b) == c.deactivationsB;
}

void Physics2D::Step() {
  std::erase_if(colliders_, [](const Ref<Collider2D>& r) { return !r; });
  std::vector<Event> events;

  std::vector<std::shared_ptr<Contact>> kept;
  for (auto& c : contacts_) {
    if (StillHolds(*c)) {
      c->seen = false;
      kept.push_back(c);
    } else {
      events.push_back({Kind::Exit, c});
    }
  }

  std::vector<Collider2D*> live;
  std::vector<Shape2D> shapes;
  for (auto& r : colliders_)
    if (Collider2D* c = r.get(); c->Participates()) {
      live.push_back(c);
      // Added together with live, so an index names the same collider in both lists for the whole
      // step.
      shapes.push_back(c->WorldShape());
    }

  std::vector<std::shared_ptr<Contact>> next;
  std::vector<Event> touching;
  for (size_t i = 0; i < live.size(); ++i) {
    // Starting at i + 1 visits each pair once: 4 colliders give 6 tests.
    for (size_t j = i + 1; j < live.size(); ++j) {
      Collider2D* a = live[i];
      Collider2D* b = live[j];
      if (a->gameObject() == b->gameObject() || !(a->isTrigger || b->isTrigger)) continue;
      if (!shapes[i].Overlaps(shapes[j])) continue;
      auto it = std::find_if(kept.begin(), kept.end(), [&](const std::shared_ptr<Contact>& c) {
        // Either order matches, so a pair stays one contact whichever collider comes first.
        return (c->keyA == a && c->keyB == b) || (c->keyA == b && c->keyB == a);
      });
      if (it != kept.end()) {
        (*it)->seen = true;
        next.push_back(*it);
        touching.push_back({Kind::Stay, *it});
        continue;
      }
      auto c = std::make_shared<Contact>();
      c->a = a;
      c->b = b;
      c->keyA = a;
      c->keyB = b;
      // StillHolds() compares these counts in the next step. If an object was hidden and shown
      // again in between, the old contact ends and a pair that still overlaps begins anew, giving
      // Exit and then Enter.
      c->deactivationsA = Deactivations(*a);
      c->deactivationsB = Deactivations(*b);
      next.push_back(c);
      touching.push_back({Kind::Enter, c});
    }
  }
  // Contacts still valid but matched by no pair have stopped overlapping.
  for (auto& c : kept)
    if (!c->seen) events.push_back({Kind::Exit, c});
  // Stored before delivery, because a handler can lead to Unregister(), which must find the new
  // contacts to end them.
  contacts_ = std::move(next);
  events.insert(events.end(), touching.begin(), touching.end());

  for (auto& e : events) Deliver(e.kind, *e.contact);
}

void Physics2D::Deliver(Kind kind, Contact& c) {
  Collider2D* a = c.a.get();
  Collider2D* b = c.b.get();
  if (!a || !b) return;  // memory of a side is gone: nothing can be told about it
  DeliverSide(kind, *a, *b, c.toldA);
  // The first side's handlers may have destroyed or hidden either object; re-check.
  a = c.a.get();
  b = c.b.get();
  if (a && b) DeliverSide(kind, *b, *a, c.toldB);
}

void Physics2D::DeliverSide(Kind kind, Collider2D& self, Collider2D& other, bool& told) {
  if (kind == Kind::Exit) {
    if (!told) return;
    // Cleared before the calls, so an exit that comes both from Unregister() and from a queued
    // event is told once.
    told = false;
  } else if (kind == Kind::Stay && !told) {
    return;
  }
  if (!Receives(self)) return;
  // A contact that begins or lasts needs both sides present when it is told.
  if (kind != Kind::Exit && !Receives(other)) return;
  // Set before the handlers run, so a contact ended by one of them still gets its exit on this
  // side.
  if (kind == Kind::Enter) told = true;

  // The list is complete before the first call, and Refs show when an earlier handler has
  // destroyed a later one.
  std::vector<Ref<Component>> handlers;
  for (ITriggerHandler* h : self.gameObject()->GetComponents<ITriggerHandler>())
    if (auto* comp = dynamic_cast<Component*>(h)) handlers.emplace_back(comp);
  Ref<Collider2D> otherRef(&other);
  for (auto& ref : handlers) {
    Component* comp = ref.get();
    if (!comp || comp->destroyPending() || !Receives(self) || !otherRef) continue;
    if (kind != Kind::Exit && !Receives(other)) continue;
    auto* h = dynamic_cast<ITriggerHandler*>(comp);
    switch (kind) {
      case Kind::Enter: h->OnTriggerEnter2D(other); break;
      case Kind::Stay: h->OnTriggerStay2D(other); break;
      case Kind::Exit: h->OnTriggerExit2D(other); break;
    }
  }
}

}  // namespace engine
