/*
 * Renames and destroys an outdated screen once, telling the caller whether to build its
 * replacement.
 */
#include "Game/Game/Components/User Interface/RetireForRebuild.h"

#include "Game/Engine/GO System/GameObject.h"

bool RetireForRebuild(GameObject& anObject)
{
	if (anObject.IsMarkedForDestroy())
	{
		return false;
	}
	anObject.SetName(anObject.GetName() + " Old");
	anObject.Destroy();
	return true;
}
