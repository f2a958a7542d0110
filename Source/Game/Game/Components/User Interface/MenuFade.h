#pragma once

#include <functional>

// How every menu action that leaves the scene or ends the game starts, and how a level portal leaves
// for its level: the screen fades from transparent to opaque black over 0.3 s, then the action runs
// once. Each call makes its own fade, so two calls before the first fade ends run their actions twice.
void StartMenuFade(const std::function<void()>& anAction);
