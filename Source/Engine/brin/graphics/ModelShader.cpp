/*
 * Draws one mesh per call, with optional bone matrices and textures. Init makes the two constant
 * buffers before loading the shaders. Render then binds textures, lets the base class prepare the
 * draw, fills the bone and object constants, chooses the normal or the shadow caster geometry and
 * issues the indexed draw. Both buffers are shared by all draws of this shader, so they are
 * rewritten between draws as needed.
 */
#include "Engine/brin/graphics/ModelShader.h"

#include "Engine/brin/Engine.h"
#include "Engine/brin/graphics/DX11.h"
#include "Engine/brin/graphics/DynamicBuffer.h"
#include "Engine/brin/graphics/GraphicsEngine.h"
#include "Engine/brin/graphics/GraphicsStateStack.h"
#include "Engine/brin/graphics/ModelInputLayouts.h"
#include "Engine/brin/graphics/ShadowPass.h"
#include "Engine/brin/loaders/TextureResource.h"
#include "Engine/brin/models/MeshData.h"
#include "Engine/brin/models/Skeleton.h"

#include <cstring>

namespace Vesk
{
	namespace
	{
		// Register b4.
		struct ObjectConstants
		{
			Matrix4x4 myWorldTimesCamera;
			CommonUtilities::Color myColor;
		};

		// 64 bytes of matrix and 16 of colour; constant buffer sizes must be multiples of 16, and
		// the shader's b4 block has to match this layout.
		static_assert(sizeof(ObjectConstants) == 80);
		constexpr UINT BoneBufferSize = sizeof(Matrix4x4) * MAX_ANIMATION_BONES;
		constexpr UINT ObjectSlot = 4;
		constexpr UINT BoneSlot = 5;
		// Slot t0 belongs to the ambient cube map that the state stack binds.
		constexpr UINT FirstTextureSlot = 1;

		void BindTextures(const MeshTextureSlot& someTextures)
		{
			ID3D11ShaderResourceView* views[4] = {};
			UINT count = 0;
			// Stops at the first null, so textures must fill the slots from the front. With two
			// textures and then a null, count is 2 and only t1 and t2 are set.
			while (count < someTextures.size() && someTextures[count] != nullptr)
			{
				views[count] = someTextures[count]->GetShaderResourceView();
				++count;
			}
			DX11::Context->PSSetShaderResources(FirstTextureSlot, count, views);
		}
	}

	ModelShader::ModelShader()
		: Shader(Engine::GetInstance())
	{
	}

	ModelShader::~ModelShader() = default;

	bool ModelShader::Init()
	{
		return Init(L"shaders/model_shader_VS.cso", L"shaders/model_shader_PS.cso");
	}

	bool ModelShader::Init(const std::wstring& aVertexShaderPath, const std::wstring& aPixelShaderPath)
	{
		return CreateBuffers() && CreateShaders(aVertexShaderPath, aPixelShaderPath);
	}

	bool ModelShader::CreateInputLayout(const std::string& aByteCode)
	{
		CreateLayout(ModelInputLayout.data(), static_cast<UINT>(ModelInputLayout.size()), aByteCode);
		return true;
	}

	void ModelShader::Render(bool aUsePixelShader, const MeshTextureSlot& someTextures, const MeshData& aMesh, const Matrix4x4& aWorld,
		const Matrix4x4* someBoneMatrices)
	{
		// A draw without the pixel shader reads no texture: binding them would only change state.
		if (aUsePixelShader)
		{
			BindTextures(someTextures);
		}
		if (!IsLoaded() || !PrepareRender(aUsePixelShader))
		{
			return;
		}
		ID3D11DeviceContext* context = DX11::Context;
		// Built once, on the first draw that gets here, and shared by all instances. The memset
		// clears every element, whatever the matrix's default constructor sets.
		static const std::array<Matrix4x4, MAX_ANIMATION_BONES> ourZeroBones = []
		{
			std::array<Matrix4x4, MAX_ANIMATION_BONES> zeros;
			std::memset(static_cast<void*>(zeros.data()), 0, sizeof(zeros));
			return zeros;
		}();
		// Meshes without bones need zeros in the buffer, and the flag saves writing them again.
		// For the draws plain, plain, skinned, plain, the buffer is written at the first, third
		// and fourth.
		if (someBoneMatrices != nullptr || !myBoneBufferHoldsZeros)
		{
			// The full buffer size is copied, so someBoneMatrices must point to
			// MAX_ANIMATION_BONES matrices even if the skeleton has fewer bones.
			if (!WriteDynamicBuffer(myBoneBuffer.Get(), someBoneMatrices != nullptr ? someBoneMatrices : ourZeroBones.data(), BoneBufferSize))
			{
				return;
			}
			myBoneBufferHoldsZeros = someBoneMatrices == nullptr;
		}
		ID3D11Buffer* const boneBuffer = myBoneBuffer.Get();
		context->VSSetConstantBuffers(BoneSlot, 1, &boneBuffer);

		// The world matrix comes first and the stack's current transform second; matrix products
		// depend on order, so they cannot be swapped.
		const ObjectConstants object{ aWorld * myGraphicsEngine->GetGraphicsStateStack().GetTransform(), aMesh.myColor };
		if (!WriteDynamicBuffer(myObjectBuffer.Get(), object))
		{
			return;
		}
		ID3D11Buffer* const objectBuffer = myObjectBuffer.Get();
		context->VSSetConstantBuffers(ObjectSlot, 1, &objectBuffer);
		context->PSSetConstantBuffers(ObjectSlot, 1, &objectBuffer);

		// Caster geometry is used only while the shadow pass draws casters and the mesh has it;
		// other draws fall back to the normal buffers. Stride and index count below are common to
		// both, so the two sets must agree in them.
		const bool caster = ShadowPass::ourInstance != nullptr && ShadowPass::ourInstance->IsDrawingCasters() && aMesh.myCasterVertexBuffer;
		context->IASetIndexBuffer(caster ? aMesh.myCasterIndexBuffer.Get() : aMesh.myIndexBuffer.Get(), DXGI_FORMAT_R32_UINT, 0);
		ID3D11Buffer* const vertexBuffer = caster ? aMesh.myCasterVertexBuffer.Get() : aMesh.myVertexBuffer.Get();
		const UINT stride = aMesh.myStride;
		const UINT offset = 0;
		context->IASetVertexBuffers(0, 1, &vertexBuffer, &stride, &offset);
		++DX11::ourDrawCallCount;
		context->DrawIndexed(aMesh.myIndexCount, 0, 0);
	}

	bool ModelShader::CreateBuffers()
	{
		myBoneBuffer = CreateDynamicBuffer(BoneBufferSize, D3D11_BIND_CONSTANT_BUFFER);
		// A new dynamic buffer without initial data has undefined content, so the first plain draw
		// must write the zeros.
		myBoneBufferHoldsZeros = false;
		myObjectBuffer = CreateDynamicBuffer(sizeof(ObjectConstants), D3D11_BIND_CONSTANT_BUFFER);
		return myBoneBuffer && myObjectBuffer;
	}
}
