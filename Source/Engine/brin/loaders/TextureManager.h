#pragma once

namespace Vesk
{
	class TextureResource;

	// Turns texture paths into shared texture records. For now it holds no textures yet.
	class TextureManager
	{
	public:
		// Builds the built-in textures.
		bool Init();
	};
}
