#include "Engine/brin/loaders/TextureManager.h"

namespace Vesk
{
	bool TextureManager::Init()
	{
		return true;
	}
}
