#pragma once

class GameObject;

// A screen laid out for the old window size is rebuilt from its prefab: the old object is renamed
// "... Old", so a search by name finds only the new one, and destroyed. False when a resize before
// this one already retired it and the sweep has not yet taken it away: one rebuild is enough.
bool RetireForRebuild(GameObject& anObject);
