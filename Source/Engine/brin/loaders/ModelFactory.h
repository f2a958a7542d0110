#pragma once

#include "Engine/brin/models/AnimatedModelInstance.h"
#include "Engine/brin/models/AnimationPlayer.h"
#include "Engine/brin/models/MeshData.h"
#include "Engine/brin/models/ModelInstance.h"
#include "Engine/brin/models/ModelVertex.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vesk
{
	class Model;
	struct Animation;
	struct PrimitiveGeometry;

	// Turns model and animation files into shared engine objects, caches them for the run and hands
	// out instances and players. Holds the built-in "Cube" and "Plane". Logic thread; no lock.
	class ModelFactory
	{
	public:
		using AnimationKey = std::pair<std::wstring, std::shared_ptr<Model>>;

		struct AnimationKeyHash
		{
			std::size_t operator()(const AnimationKey& aKey) const;
		};

		struct PathHash
		{
			std::size_t operator()(const std::wstring& aPath) const;
		};

		// Made on first use, while an engine runs.
		static ModelFactory& GetInstance();
		// Forgets the factory with its caches: their models belong to the device of the engine that
		// is going. The next GetInstance makes a new one.
		static void Release();

		ModelInstance GetModelInstance(const std::wstring& aPath, const std::string& aShaderName, const std::wstring& anAlbedo,
			const std::wstring& aNormal, const std::wstring& aMaterial);
		// Without a model, or for a model without joints, the instance has no model.
		AnimatedModelInstance GetAnimatedModelInstance(const std::wstring& aPath, const std::string& aShaderName,
			const std::wstring& anAlbedo, const std::wstring& aNormal, const std::wstring& aMaterial);
		AnimationPlayer GetAnimationPlayer(const std::wstring& aPath, const std::shared_ptr<Model>& aModel);

		// The cached model for exactly this key, else loaded.
		std::shared_ptr<Model> GetModel(const std::wstring& aPath);
		// Empty on failure, with the file and the importer's message on the error stream; nothing is
		// cached then. A missing file is reported as missing, never replaced by the error texture.
		std::shared_ptr<Model> LoadModel(const std::wstring& aPath);
		std::shared_ptr<Animation> LoadAnimation(const std::wstring& aResolvedPath, const std::shared_ptr<Model>& aModel);

		// The box always holds the origin; the radius is the largest half extent.
		static MeshBounds ComputeBounds(const std::vector<ModelVertex>& someVertices);
		// FNV-1a over the path's UTF-16 code units, low byte first.
		static uint64_t HashPath(const std::wstring& aPath);
		static uint64_t HashAnimationKey(const AnimationKey& aKey);

	private:
		ModelFactory();

		bool CreatePrimitive(const std::wstring& aName, const PrimitiveGeometry& aGeometry);

		std::unordered_map<std::wstring, std::shared_ptr<Model>, PathHash> myModels;
		std::unordered_map<AnimationKey, std::shared_ptr<Animation>, AnimationKeyHash> myAnimations;
	};
}
