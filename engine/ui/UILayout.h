#pragma once

namespace vantrek {

class World;
class GameObject;

// Brings every layout of the active canvases up to date: first the fitters, children before
// parents (a list's height follows its rows), then the layout groups, parents before children
// (a row's width follows its list). UIInput runs it before routing the pointer and at the end of
// every frame, so the renderer and the pointer always see the same rectangles.
class UILayout {
  public:
    static void Rebuild(const World& world);

  private:
    static void FitSizes(GameObject& object);
    static void ArrangeGroups(GameObject& object);
};

}  // namespace vantrek
