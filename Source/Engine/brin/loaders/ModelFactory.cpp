/*
 * Loads models and animations through the FBX importer, turns them into device buffers and shared
 * objects, and keeps them in two maps. A model request looks in the map first; on a miss the file
 * is located, imported, converted mesh by mesh, uploaded and stored. Instances and players are
 * then set up around the shared object, and come back unbound when loading failed. The single
 * factory is created on demand and needs the graphics device to exist by then, because its
 * constructor uploads the built-in shapes.
 */
#include "Engine/brin/loaders/ModelFactory.h"

#include "CommonUtilities/Other/Fnv1a.h"
#include "External/VeskFBXImporter/source/Importer/FBXImporter.h"
#include "Engine/brin/graphics/DX11.h"
#include "Engine/brin/loaders/ImportConversion.h"
#include "Engine/brin/loaders/PrimitiveModels.h"
#include "Engine/brin/models/CasterMesh.h"
#include "Engine/brin/models/Model.h"
#include "Engine/brin/settings/AssetPaths.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <optional>

namespace Vesk
{
	namespace
	{
		std::unique_ptr<ModelFactory> ourInstance;

		// Prints an exception and then its nested causes, one per line, each two spaces deeper: a
		// cause at depth 2 starts after four spaces. The outermost message has no indent because
		// it continues the line ReportLoadFailure began.
		void PrintError(const std::exception& anError, int aDepth = 0)
		{
			std::cerr << std::string(static_cast<std::size_t>(aDepth) * 2, ' ') << anError.what() << '\n';
			const auto* nested = dynamic_cast<const std::nested_exception*>(&anError);
			// An exception can carry the nested type yet hold no cause; rethrow_nested would then
			// end the program, so the pointer is tested first.
			if (nested == nullptr || !nested->nested_ptr())
			{
				return;
			}
			// A nested exception can be reached only by throwing it again. A cause not derived
			// from std::exception would leave this function uncaught.
			try
			{
				nested->rethrow_nested();
			}
			catch (const std::exception& aCause)
			{
				PrintError(aCause, aDepth + 1);
			}
		}

		void ReportLoadFailure(const char* aKind, const std::string& aFile, const std::exception& anError)
		{
			std::cerr << "Cannot load the " << aKind << " \"" << aFile << "\": ";
			PrintError(anError);
		}

		// Models and animations never fall back to the error texture: a missing one reaches the
		// importer under its own name, which reports it.
		std::string FindModelFile(const std::wstring& aPath)
		{
			const std::string path = WideToNarrow(aPath);
			return FindAssetPath(path).value_or(path);
		}

		Microsoft::WRL::ComPtr<ID3D11Buffer> CreateImmutableBuffer(const void* someData, UINT aByteWidth, UINT aBindFlags)
		{
			// An immutable buffer takes its contents at creation and cannot be written later, so
			// the data goes in with the description.
			D3D11_BUFFER_DESC description{};
			description.ByteWidth = aByteWidth;
			description.Usage = D3D11_USAGE_IMMUTABLE;
			description.BindFlags = aBindFlags;
			const D3D11_SUBRESOURCE_DATA data{ someData, 0, 0 };
			Microsoft::WRL::ComPtr<ID3D11Buffer> buffer;
			// Empty data counts as failure without asking the device, since Direct3D 11 has no
			// buffers of zero bytes.
			if (aByteWidth == 0 || FAILED(DX11::Device->CreateBuffer(&description, &data, buffer.GetAddressOf())))
			{
				return nullptr;
			}
			return buffer;
		}

		Microsoft::WRL::ComPtr<ID3D11Buffer> CreateVertexBuffer(const std::vector<ModelVertex>& someVertices)
		{
			return CreateImmutableBuffer(someVertices.data(), static_cast<UINT>(someVertices.size() * sizeof(ModelVertex)), D3D11_BIND_VERTEX_BUFFER);
		}

		Microsoft::WRL::ComPtr<ID3D11Buffer> CreateIndexBuffer(const std::vector<uint32_t>& someIndices)
		{
			return CreateImmutableBuffer(someIndices.data(), static_cast<UINT>(someIndices.size() * sizeof(uint32_t)), D3D11_BIND_INDEX_BUFFER);
		}

		// Builds all four buffers of a mesh or gives nothing. A mesh without vertices or indices
		// therefore fails, and LoadModel then drops the whole model.
		std::optional<MeshData> CreateMesh(const std::vector<ModelVertex>& someVertices, const std::vector<uint32_t>& someIndices,
			const std::string& aName, const std::string& aMaterialName)
		{
			MeshData mesh;
			mesh.myVertexBuffer = CreateVertexBuffer(someVertices);
			mesh.myIndexBuffer = CreateIndexBuffer(someIndices);
			// The caster gets its own vertices and indices, merged from the same geometry; the
			// counts stored below are those of the full mesh, not of the caster.
			const CasterMesh caster = MergeCasterCorners(someVertices, someIndices);
			mesh.myCasterVertexBuffer = CreateVertexBuffer(caster.myVertices);
			mesh.myCasterIndexBuffer = CreateIndexBuffer(caster.myIndices);
			if (!mesh.myVertexBuffer || !mesh.myIndexBuffer || !mesh.myCasterVertexBuffer || !mesh.myCasterIndexBuffer)
			{
				return std::nullopt;
			}
			mesh.myName = aName;
			mesh.myMaterialName = aMaterialName;
			mesh.myVertexCount = static_cast<uint32_t>(someVertices.size());
			mesh.myIndexCount = static_cast<uint32_t>(someIndices.size());
			mesh.myBounds = ModelFactory::ComputeBounds(someVertices);
			return mesh;
		}

		std::string MaterialName(const FBXImporter::FBXModel& aModel, const FBXImporter::FBXMesh& aMesh)
		{
			// A material index beyond the list gives an empty name instead of reading past its
			// end.
			return aMesh.materialIndex < aModel.materials.size() ? aModel.materials[aMesh.materialIndex].name : std::string();
		}

		// Shared by plain and animated instances, which need only offer the same Init and
		// SetTextures. The model must not be null, as it is dereferenced here.
		template <typename Instance>
		void Prepare(Instance& anInstance, const std::shared_ptr<Model>& aModel, const std::wstring& anAlbedo, const std::wstring& aNormal,
			const std::wstring& aMaterial)
		{
			anInstance.Init(aModel);
			anInstance.SetTextures(*aModel, anAlbedo, aNormal, aMaterial);
		}
	}

	std::size_t ModelFactory::AnimationKeyHash::operator()(const AnimationKey& aKey) const
	{
		return static_cast<std::size_t>(HashAnimationKey(aKey));
	}

	std::size_t ModelFactory::PathHash::operator()(const std::wstring& aPath) const
	{
		return static_cast<std::size_t>(HashPath(aPath));
	}

	ModelFactory& ModelFactory::GetInstance()
	{
		if (!ourInstance)
		{
			// The constructor is private, so std::make_unique could not call it. The pointer is
			// set only after construction ends, so nothing the constructor runs may call
			// GetInstance.
			ourInstance.reset(new ModelFactory());
		}
		return *ourInstance;
	}

	void ModelFactory::Release()
	{
		ourInstance.reset();
	}

	ModelFactory::ModelFactory()
		: myModels(8)
		, myAnimations(8)
	{
		myModels.max_load_factor(1.0f);
		myAnimations.max_load_factor(1.0f);
		// The importer is initialised here, ahead of any file load, since loads go through an
		// existing factory.
		FBXImporter::InitImporter();
		// The plane is attempted only if the cube's buffers could be made.
		if (CreatePrimitive(L"Cube", MakeCubeGeometry()))
		{
			CreatePrimitive(L"Plane", MakePlaneGeometry());
		}
	}

	ModelInstance ModelFactory::GetModelInstance(const std::wstring& aPath, const std::string& aShaderName, const std::wstring& anAlbedo,
		const std::wstring& aNormal, const std::wstring& aMaterial)
	{
		ModelInstance instance;
		instance.SetShaderName(aShaderName);
		// On failure the caller still gets an instance, with its shader name set but no model or
		// textures.
		if (const std::shared_ptr<Model> model = GetModel(aPath))
		{
			Prepare(instance, model, anAlbedo, aNormal, aMaterial);
		}
		return instance;
	}

	AnimatedModelInstance ModelFactory::GetAnimatedModelInstance(const std::wstring& aPath, const std::string& aShaderName,
		const std::wstring& anAlbedo, const std::wstring& aNormal, const std::wstring& aMaterial)
	{
		AnimatedModelInstance instance;
		instance.SetShaderName(aShaderName);
		// This lookup uses the resolved file path as its key, while GetModel uses the path as
		// given. A path that resolves to a different spelling thus has separate entries for plain
		// and animated use.
		const std::wstring resolved = NarrowToWide(FindModelFile(aPath));
		const auto cached = myModels.find(resolved);
		const std::shared_ptr<Model> model = cached != myModels.end() ? cached->second : LoadModel(resolved);
		if (model && model->IsSkinned())
		{
			Prepare(instance, model, anAlbedo, aNormal, aMaterial);
		}
		return instance;
	}

	AnimationPlayer ModelFactory::GetAnimationPlayer(const std::wstring& aPath, const std::shared_ptr<Model>& aModel)
	{
		AnimationPlayer player;
		// The path is resolved here because LoadAnimation uses it as it stands, both as cache key
		// and as file name.
		if (const std::shared_ptr<Animation> animation = LoadAnimation(NarrowToWide(FindModelFile(aPath)), aModel))
		{
			player.Bind(animation, aModel);
		}
		return player;
	}

	std::shared_ptr<Model> ModelFactory::GetModel(const std::wstring& aPath)
	{
		const auto cached = myModels.find(aPath);
		// A stored null is returned as well, so a model whose import failed is not tried again
		// until the factory is released.
		return cached != myModels.end() ? cached->second : LoadModel(aPath);
	}

	std::shared_ptr<Model> ModelFactory::LoadModel(const std::wstring& aPath)
	{
		const std::string file = FindModelFile(aPath);
		// CollectMeshes returns pointers into this object, so it has to stay alive through the
		// mesh loop.
		FBXImporter::FBXModel imported;
		try
		{
			FBXImporter::LoadModel(file, imported, false, true);
		}
		catch (const std::exception& anError)
		{
			ReportLoadFailure("model", file, anError);
			// Remembered, so that every later object asking for it does not report it again.
			myModels[aPath] = nullptr;
			return nullptr;
		}

		std::vector<MeshData> meshes;
		for (const FBXImporter::FBXMesh* mesh : CollectMeshes(imported))
		{
			std::optional<MeshData> created = CreateMesh(ConvertVertices(mesh->vertices), mesh->indices, mesh->name, MaterialName(imported, *mesh));
			if (!created)
			{
				// One failed mesh abandons the model. Unlike a failed import, this leaves no entry
				// in the map, so the next request loads the file again.
				return nullptr;
			}
			meshes.push_back(std::move(*created));
		}
		Skeleton skeleton = ConvertSkeleton(imported.skeleton);
		auto model = std::make_shared<Model>();
		model->Init(meshes, NarrowToWide(file));
		// A model without joints gets no skeleton at all, not an empty one.
		if (!skeleton.Joints.empty())
		{
			model->SetSkeleton(std::move(skeleton));
		}
		// Stored under the path the caller passed, not under the file found for it, so that the
		// same request hits the cache next time.
		myModels[aPath] = model;
		return model;
	}

	std::shared_ptr<Animation> ModelFactory::LoadAnimation(const std::wstring& aResolvedPath, const std::shared_ptr<Model>& aModel)
	{
		// The model is part of the key, so one clip used with two models is imported twice and its
		// missing joints are reported for each. The key's shared pointer also keeps the model
		// alive, so its address cannot pass to another model while the entry exists.
		AnimationKey key{ aResolvedPath, aModel };
		if (const auto cached = myAnimations.find(key); cached != myAnimations.end())
		{
			return cached->second;
		}
		const std::string path = WideToNarrow(aResolvedPath);
		FBXImporter::FBXAnimation imported;
		try
		{
			FBXImporter::LoadAnimation(path, imported);
		}
		catch (const std::exception& anError)
		{
			ReportLoadFailure("animation", path, anError);
			// Failed animations are not remembered: each new request reads the file and reports
			// again.
			return nullptr;
		}
		std::shared_ptr<Animation> animation = ConvertAnimation(imported, path, aModel.get());
		if (animation)
		{
			myAnimations.emplace(std::move(key), animation);
		}
		return animation;
	}

	MeshBounds ModelFactory::ComputeBounds(const std::vector<ModelVertex>& someVertices)
	{
		// Both extremes start at 0, which is what keeps the origin in the box. Vertices with x
		// from 10 to 30 give 0 to 30, so the centre and half extent are both 15. No vertices give
		// a box of size zero.
		std::array<float, 3> minimum{};
		std::array<float, 3> maximum{};
		for (const ModelVertex& vertex : someVertices)
		{
			for (std::size_t axis = 0; axis < 3; ++axis)
			{
				minimum[axis] = std::min(minimum[axis], vertex.position[axis]);
				maximum[axis] = std::max(maximum[axis], vertex.position[axis]);
			}
		}
		MeshBounds bounds;
		for (std::size_t axis = 0; axis < 3; ++axis)
		{
			bounds.myHalfExtents[axis] = (maximum[axis] - minimum[axis]) * 0.5f;
			bounds.myCenter[axis] = (maximum[axis] + minimum[axis]) * 0.5f;
		}
		bounds.myRadius = std::max(bounds.myHalfExtents[0], std::max(bounds.myHalfExtents[2], bounds.myHalfExtents[1]));
		return bounds;
	}

	uint64_t ModelFactory::HashPath(const std::wstring& aPath)
	{
		std::vector<uint8_t> bytes;
		bytes.reserve(aPath.size() * 2);
		for (const wchar_t character : aPath)
		{
			// Only the low 16 bits of a character enter the hash, where wchar_t is wider. The map
			// still compares whole strings, so a collision costs time, not correctness.
			const auto unit = static_cast<uint16_t>(character);
			bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
			bytes.push_back(static_cast<uint8_t>(unit >> 8));
		}
		return CommonUtilities::Fnv1a64(bytes.data(), bytes.size());
	}

	// Mixes the path's hash with one over the eight bytes of the model's address, low byte first.
	// The address varies between runs, so the result is fit for the map in memory but not for
	// storage. Overflow in the multiplication wraps, as unsigned arithmetic does.
	uint64_t ModelFactory::HashAnimationKey(const AnimationKey& aKey)
	{
		uint64_t address = reinterpret_cast<uintptr_t>(aKey.second.get());
		std::array<uint8_t, 8> bytes{};
		for (uint8_t& byte : bytes)
		{
			byte = static_cast<uint8_t>(address & 0xFF);
			address >>= 8;
		}
		return HashPath(aKey.first) * 31 + CommonUtilities::Fnv1a64(bytes.data(), bytes.size());
	}

	// Stores the shape under its bare name, which is how GetModel finds it without looking for a
	// file. When a buffer fails, no entry is made.
	bool ModelFactory::CreatePrimitive(const std::wstring& aName, const PrimitiveGeometry& aGeometry)
	{
		std::optional<MeshData> mesh = CreateMesh(aGeometry.myVertices, aGeometry.myIndices, "", "");
		if (!mesh)
		{
			return false;
		}
		auto model = std::make_shared<Model>();
		model->AddMesh(*mesh, aName);
		myModels[aName] = model;
		return true;
	}
}
