/*
 * Carries out Direct3D 11 context calls with OpenGL. Binding calls enter the GL context, then
 * either apply the state at once, as for blending and viewports, or store it in the vertex input
 * and the two shader stages. A draw goes through RunDraw to PrepareDraw, which prepares those
 * stored bindings for the current programs and can refuse the draw. Updates and mip generation
 * take another path: RunOrQueue posts them with their own references and data, so they can be
 * issued away from the render thread.
 */
#include "Platform/Graphics/DeviceContext.h"

#include "Platform/Graphics/ColorWriteSuspension.h"
#include "Platform/Graphics/GlPipelineDefaults.h"
#include "Platform/Graphics/GlStateApplication.h"
#include "Platform/Graphics/ImplementationOf.h"
#include "Platform/Graphics/StateObject.h"
#include "Platform/System/Assert.h"

#include <epoxy/gl.h>

#include <optional>

namespace Platform
{
	namespace
	{
		// The result is optional because GL_POINTS is 0, so a plain zero could not mean that there
		// is no mode. PrepareDraw drops the draw when nothing comes back.
		std::optional<GLenum> ToGl(D3D11_PRIMITIVE_TOPOLOGY aTopology)
		{
			switch (aTopology)
			{
			case D3D11_PRIMITIVE_TOPOLOGY_POINTLIST:
				return GL_POINTS;
			case D3D11_PRIMITIVE_TOPOLOGY_LINELIST:
				return GL_LINES;
			case D3D11_PRIMITIVE_TOPOLOGY_LINESTRIP:
				return GL_LINE_STRIP;
			case D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST:
				return GL_TRIANGLES;
			case D3D11_PRIMITIVE_TOPOLOGY_TRIANGLESTRIP:
				return GL_TRIANGLE_STRIP;
			case D3D11_PRIMITIVE_TOPOLOGY_UNDEFINED:
				return std::nullopt;
			}
			return std::nullopt;
		}

		// Direct3D reads zero from an unbound view.
		void CreateEmptyTexture(GLuint& aTexture)
		{
			// New storage has undefined contents, so the upload below is what makes reads return
			// zero.
			glCreateTextures(GL_TEXTURE_2D, 1, &aTexture);
			glTextureStorage2D(aTexture, 1, GL_RGBA8, 1, 1);
			const std::uint8_t zero[4] = {};
			glTextureSubImage2D(aTexture, 0, 0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, zero);
		}

		// The box to update and the bytes it takes, or nothing for a box Direct3D would not write.
		std::optional<D3D11_BOX> TextureBox(const Texture2D& aTexture, UINT aLevel, const D3D11_BOX* aBox)
		{
			const UINT width = aTexture.GetLevelWidth(aLevel);
			const UINT height = aTexture.GetLevelHeight(aLevel);
			const D3D11_BOX box = aBox != nullptr ? *aBox : D3D11_BOX{0, 0, 0, width, height, 1};
			const UINT blockSide = aTexture.GetFormat().blockSide;
			// Compressed texels are written in whole blocks, except where the level itself ends
			// inside one. With blockSide 4 and a level 10 wide, left 8 and right 10 pass because
			// right is the edge, while right 9 is refused.
			const bool isAligned = box.left % blockSide == 0 && box.top % blockSide == 0 &&
				(box.right % blockSide == 0 || box.right == width) && (box.bottom % blockSide == 0 || box.bottom == height);
			// Refusing empty and inverted boxes also keeps the caller's unsigned right - left and
			// bottom - top from wrapping.
			if (box.left >= box.right || box.top >= box.bottom || box.right > width || box.bottom > height || !isAligned)
			{
				return std::nullopt;
			}
			return box;
		}
	}

	template <typename DrawCall>
	void DeviceContext::RunDraw(const DrawCall& aDraw)
	{
		const std::optional<GLenum> mode = PrepareDraw();
		if (!mode)
		{
			return;
		}
		// Declared outside the if so that it lives until after aDraw. Without a pixel shader GL
		// leaves fragment colours undefined while depth is still tested and written, so only
		// colour is held back.
		std::optional<ColorWriteSuspension> depthOnly;
		if (myPixelShader == nullptr)
		{
			depthOnly.emplace();
		}
		aDraw(*mode);
	}

	// Makes GL calls directly, so the GL context has to be current. The other members take their
	// work queue from myGlContext, which has to be initialised before them. MakeGlName receives
	// the matching delete function, and the body fills in the names.
	DeviceContext::DeviceContext(std::shared_ptr<GlContext> aGlContext)
		: myGlContext(std::move(aGlContext))
		, myDrawFramebuffer(myGlContext->GetWorkQueue())
		, myClearFramebuffer(myGlContext->GetWorkQueue())
		, myVertexInput(myGlContext->GetWorkQueue())
		, myPipeline(MakeGlName(myGlContext->GetWorkQueue(), &DeleteGlProgramPipeline))
		, myEmptyTexture(MakeGlName(myGlContext->GetWorkQueue(), &DeleteGlTexture))
		, myDefaultSampler(MakeGlName(myGlContext->GetWorkQueue(), &DeleteGlSampler))
	{
		ApplyDirect3DConventions();
		glCreateProgramPipelines(1, &myPipeline->value);
		// The pipeline supplies the shaders only while no program is current through glUseProgram.
		// Later shader changes edit its stages in SetShader, without binding it again.
		glBindProgramPipeline(myPipeline->value);
		CreateEmptyTexture(myEmptyTexture->value);
		glCreateSamplers(1, &myDefaultSampler->value);
		ConfigureSampler(myDefaultSampler->value, DefaultSamplerDescription());
		ApplyDirect3DDefaultState();
	}

	void DeviceContext::VSSetConstantBuffers(UINT aStartSlot, UINT aBufferCount, ID3D11Buffer* const* aBuffers)
	{
		myGlContext->Enter();
		myVertexStage.SetConstantBuffers(aStartSlot, aBufferCount, aBuffers);
	}

	void DeviceContext::PSSetShaderResources(UINT aStartSlot, UINT aViewCount, ID3D11ShaderResourceView* const* aViews)
	{
		myGlContext->Enter();
		myPixelStage.SetViews(aStartSlot, aViewCount, aViews);
	}

	void DeviceContext::PSSetShader(ID3D11PixelShader* aShader, ID3D11ClassInstance* const* /*aClassInstances*/,
		UINT /*aClassInstanceCount*/)
	{
		myGlContext->Enter();
		// Kept for the draw: RunDraw tests it for null to choose depth-only drawing, and
		// PrepareDraw asks it for its program.
		myPixelShader = ImplementationOf<PixelShader>(aShader);
		SetShader(ShaderStage::Pixel, myPixelShader != nullptr ? myPixelShader->GetProgram() : nullptr);
	}

	void DeviceContext::PSSetSamplers(UINT aStartSlot, UINT aSamplerCount, ID3D11SamplerState* const* aSamplers)
	{
		myGlContext->Enter();
		myPixelStage.SetSamplers(aStartSlot, aSamplerCount, aSamplers);
	}

	void DeviceContext::VSSetShader(ID3D11VertexShader* aShader, ID3D11ClassInstance* const* /*aClassInstances*/,
		UINT /*aClassInstanceCount*/)
	{
		// Has to precede SetShader, which looks at IsReady once and leaves the stage empty if the
		// program is not ready at that moment.
		myGlContext->Enter();
		myVertexShader = ImplementationOf<VertexShader>(aShader);
		SetShader(ShaderStage::Vertex, myVertexShader != nullptr ? myVertexShader->GetProgram() : nullptr);
	}

	void DeviceContext::DrawIndexed(UINT anIndexCount, UINT aStartIndexLocation, INT aBaseVertexLocation)
	{
		// A plain draw is one instance starting at instance zero, so both kinds share the same
		// checks.
		DrawIndexedInstanced(anIndexCount, 1, aStartIndexLocation, aBaseVertexLocation, 0);
	}

	void DeviceContext::Draw(UINT aVertexCount, UINT aStartVertexLocation)
	{
		DrawInstanced(aVertexCount, 1, aStartVertexLocation, 0);
	}

	HRESULT DeviceContext::Map(ID3D11Resource* aResource, UINT aSubresource, D3D11_MAP aMapType, UINT /*aMapFlags*/,
		D3D11_MAPPED_SUBRESOURCE* aMappedResource)
	{
		myGlContext->Enter();
		Buffer* const buffer = dynamic_cast<Buffer*>(aResource);
		// Only discarding writes to a whole buffer are supported. The cast gives null for a null
		// resource and for a texture alike, so both end here.
		if (buffer == nullptr || aSubresource != 0 || aMapType != D3D11_MAP_WRITE_DISCARD || aMappedResource == nullptr)
		{
			return E_INVALIDARG;
		}
		void* const memory = buffer->Map();
		if (memory == nullptr)
		{
			return E_INVALIDARG;
		}
		// A buffer counts as a single row, so both pitches are its full size: 256 bytes report 256
		// and 256.
		const UINT size = buffer->GetDescription().ByteWidth;
		*aMappedResource = D3D11_MAPPED_SUBRESOURCE{memory, size, size};
		return S_OK;
	}

	void DeviceContext::Unmap(ID3D11Resource* aResource, UINT /*aSubresource*/)
	{
		myGlContext->Enter();
		if (Buffer* const buffer = dynamic_cast<Buffer*>(aResource))
		{
			buffer->Unmap();
		}
	}

	void DeviceContext::PSSetConstantBuffers(UINT aStartSlot, UINT aBufferCount, ID3D11Buffer* const* aBuffers)
	{
		myGlContext->Enter();
		myPixelStage.SetConstantBuffers(aStartSlot, aBufferCount, aBuffers);
	}

	void DeviceContext::IASetInputLayout(ID3D11InputLayout* anInputLayout)
	{
		myGlContext->Enter();
		myVertexInput.SetLayout(ImplementationOf<InputLayout>(anInputLayout));
	}

	void DeviceContext::IASetVertexBuffers(UINT aStartSlot, UINT aBufferCount, ID3D11Buffer* const* aVertexBuffers,
		const UINT* aStrides, const UINT* anOffsets)
	{
		myGlContext->Enter();
		// The count is compared with the room left, since start plus count could wrap. Start 14
		// and count 3 fail because 3 is above 16 - 14 = 2, and the first comparison keeps that
		// subtraction from wrapping.
		CU_ASSERT(aStartSlot <= GlVertexBufferSlotCount && aBufferCount <= GlVertexBufferSlotCount - aStartSlot &&
			"At most 16 vertex-buffer slots on this platform");
		for (UINT index = 0; index < aBufferCount; ++index)
		{
			// A null array unbinds the whole range. Strides and offsets are read only for a bound
			// buffer, so they may be null when the call just unbinds.
			Buffer* const buffer = ImplementationOf<Buffer>(aVertexBuffers != nullptr ? aVertexBuffers[index] : nullptr);
			myVertexInput.SetVertexBuffer(aStartSlot + index, buffer, buffer != nullptr ? aStrides[index] : 0,
				buffer != nullptr ? anOffsets[index] : 0);
		}
	}

	void DeviceContext::IASetIndexBuffer(ID3D11Buffer* anIndexBuffer, DXGI_FORMAT aFormat, UINT anOffset)
	{
		myGlContext->Enter();
		myVertexInput.SetIndexBuffer(ImplementationOf<Buffer>(anIndexBuffer), aFormat, anOffset);
	}

	void DeviceContext::DrawIndexedInstanced(UINT anIndexCountPerInstance, UINT anInstanceCount, UINT aStartIndexLocation,
		INT aBaseVertexLocation, UINT aStartInstanceLocation)
	{
		RunDraw(
			[&](GLenum aMode)
			{
				// GL takes the pointer argument as a byte offset only while an element buffer is
				// bound, so without an index buffer the draw is left out.
				if (myVertexInput.HasIndexBuffer())
				{
					glDrawElementsInstancedBaseVertexBaseInstance(aMode, static_cast<GLsizei>(anIndexCountPerInstance),
						myVertexInput.GetIndexType(),
						reinterpret_cast<const void*>(myVertexInput.GetIndexOffset(aStartIndexLocation)),
						static_cast<GLsizei>(anInstanceCount), aBaseVertexLocation, aStartInstanceLocation);
				}
			});
	}

	void DeviceContext::DrawInstanced(UINT aVertexCountPerInstance, UINT anInstanceCount, UINT aStartVertexLocation,
		UINT aStartInstanceLocation)
	{
		RunDraw(
			[&](GLenum aMode)
			{
				glDrawArraysInstancedBaseInstance(aMode, static_cast<GLint>(aStartVertexLocation),
					static_cast<GLsizei>(aVertexCountPerInstance), static_cast<GLsizei>(anInstanceCount), aStartInstanceLocation);
			});
	}

	void DeviceContext::GSSetShader(ID3D11GeometryShader* aShader, ID3D11ClassInstance* const* /*aClassInstances*/,
		UINT /*aClassInstanceCount*/)
	{
		myGlContext->Enter();
		CU_ASSERT(aShader == nullptr && "This device makes no geometry shaders");
	}

	void DeviceContext::IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY aTopology)
	{
		myGlContext->Enter();
		// GL takes the primitive mode with the draw call, so nothing is applied until PrepareDraw
		// translates this.
		myTopology = aTopology;
	}

	void DeviceContext::VSSetShaderResources(UINT aStartSlot, UINT aViewCount, ID3D11ShaderResourceView* const* aViews)
	{
		myGlContext->Enter();
		myVertexStage.SetViews(aStartSlot, aViewCount, aViews);
	}

	void DeviceContext::VSSetSamplers(UINT aStartSlot, UINT aSamplerCount, ID3D11SamplerState* const* aSamplers)
	{
		myGlContext->Enter();
		myVertexStage.SetSamplers(aStartSlot, aSamplerCount, aSamplers);
	}

	void DeviceContext::OMSetBlendState(ID3D11BlendState* aState, const FLOAT aBlendFactor[4], UINT /*aSampleMask*/)
	{
		myGlContext->Enter();
		// The reference keeps the state object alive while it is bound. GL itself needs only the
		// description, and a null state selects the default one.
		myBlendState = aState;
		const BlendState* const state = ImplementationOf<BlendState>(aState);
		ApplyBlendState(state != nullptr ? state->GetDescription() : DefaultBlendDescription(), aBlendFactor);
	}

	void DeviceContext::OMSetRenderTargets(UINT aViewCount, ID3D11RenderTargetView* const* aRenderTargetViews,
		ID3D11DepthStencilView* aDepthStencilView)
	{
		myGlContext->Enter();
		CU_ASSERT(aViewCount <= D3D11_SIMULTANEOUS_RENDER_TARGET_COUNT && "At most eight render targets");
		std::array<const RenderTargetView*, D3D11_SIMULTANEOUS_RENDER_TARGET_COUNT> views{};
		// Visits all eight slots because Direct3D unbinds the targets past the count: binding 2
		// views after 4 empties slots 2 and 3. myRenderTargets keeps the views referenced, while
		// the local array holds plain pointers for Attach.
		for (UINT slot = 0; slot < D3D11_SIMULTANEOUS_RENDER_TARGET_COUNT; ++slot)
		{
			RenderTargetView* const view =
				slot < aViewCount ? ImplementationOf<RenderTargetView>(aRenderTargetViews[slot]) : nullptr;
			myRenderTargets[slot] = view;
			views[slot] = view;
		}
		myDepthStencil = ImplementationOf<DepthStencilView>(aDepthStencilView);
		myDrawFramebuffer.Attach(aViewCount, views.data(), myDepthStencil.Get());
	}

	void DeviceContext::OMSetDepthStencilState(ID3D11DepthStencilState* aState, UINT aStencilReference)
	{
		myGlContext->Enter();
		myDepthStencilState = aState;
		const DepthStencilState* const state = ImplementationOf<DepthStencilState>(aState);
		// GL sets the stencil reference together with the comparison function, so it has to be
		// applied along with the description.
		ApplyDepthStencilState(state != nullptr ? state->GetDescription() : DefaultDepthStencilDescription(), aStencilReference);
	}

	void DeviceContext::RSSetViewports(UINT aViewportCount, const D3D11_VIEWPORT* aViewports)
	{
		myGlContext->Enter();
		CU_ASSERT(aViewportCount <= D3D11_VIEWPORT_AND_SCISSORRECT_OBJECT_COUNT_PER_PIPELINE && "At most sixteen viewports");
		for (UINT index = 0; index < aViewportCount; ++index)
		{
			// Rows count from the top in GL too (see ApplyDirect3DConventions), so viewports go as they are.
			const D3D11_VIEWPORT& viewport = aViewports[index];
			glViewportIndexedf(index, viewport.TopLeftX, viewport.TopLeftY, viewport.Width, viewport.Height);
			glDepthRangeIndexed(index, viewport.MinDepth, viewport.MaxDepth);
		}
	}

	void DeviceContext::RSSetState(ID3D11RasterizerState* aState)
	{
		myGlContext->Enter();
		myRasterizerState = aState;
		const RasterizerState* const state = ImplementationOf<RasterizerState>(aState);
		ApplyRasterizerState(state != nullptr ? state->GetDescription() : DefaultRasterizerDescription());
	}

	void DeviceContext::ClearRenderTargetView(ID3D11RenderTargetView* aView, const FLOAT aColor[4])
	{
		myGlContext->Enter();
		if (const RenderTargetView* const view = ImplementationOf<RenderTargetView>(aView))
		{
			// Clears through a framebuffer of its own, so the view need not be bound for drawing
			// and the draw attachments stay as they are.
			myClearFramebuffer.ClearColor(*view, aColor);
		}
	}

	void DeviceContext::ClearDepthStencilView(ID3D11DepthStencilView* aView, UINT aClearFlags, FLOAT aDepth, UINT8 aStencil)
	{
		myGlContext->Enter();
		if (const DepthStencilView* const view = ImplementationOf<DepthStencilView>(aView))
		{
			myClearFramebuffer.ClearDepthStencil(*view, aClearFlags, aDepth, aStencil);
		}
	}

	void DeviceContext::ClearState()
	{
		myGlContext->Enter();
		// Drops the held references and resets the GL side with them. The pipeline object, empty
		// texture and default sampler are kept, since later draws need them.
		for (Microsoft::WRL::ComPtr<RenderTargetView>& view : myRenderTargets)
		{
			view.Reset();
		}
		myDepthStencil.Reset();
		myDrawFramebuffer.Attach(0, nullptr, nullptr);
		myDepthStencilState.Reset();
		myBlendState.Reset();
		myRasterizerState.Reset();
		myVertexShader.Reset();
		myPixelShader.Reset();
		// Resetting the shader pointers does not touch the pipeline, whose stages would keep the
		// old programs without these two calls.
		SetShader(ShaderStage::Vertex, nullptr);
		SetShader(ShaderStage::Pixel, nullptr);
		myVertexInput.Clear();
		myVertexStage.Clear();
		myPixelStage.Clear();
		myTopology = D3D11_PRIMITIVE_TOPOLOGY_UNDEFINED;
		ApplyDirect3DDefaultState();
	}

	void DeviceContext::Flush()
	{
		myGlContext->Enter();
		glFlush();
	}

	void DeviceContext::UpdateSubresource(ID3D11Resource* aResource, UINT aSubresource, const D3D11_BOX* aBox,
		const void* aSourceData, UINT aSourceRowPitch, UINT /*aSourceDepthPitch*/)
	{
		// The checks and the copy run on the calling thread and only the GL upload is posted,
		// which is why Enter is not called up front. Refused input is dropped silently, as the
		// method has no result to return.
		if (aSourceData == nullptr)
		{
			return;
		}
		if (Texture2D* const texture = dynamic_cast<Texture2D*>(aResource))
		{
			const std::optional<D3D11_BOX> box = TextureBox(*texture, aSubresource, aBox);
			const D3D11_TEXTURE2D_DESC& description = texture->GetDescription();
			if (!box || description.Usage != D3D11_USAGE_DEFAULT || aSubresource >= description.MipLevels ||
				!texture->GetFormat().TakesTexels() || texture->IsDepthStorage())
			{
				return;
			}
			const LevelBytes size = MeasureLevel(texture->GetFormat(), box->right - box->left, box->bottom - box->top);
			// The rows are copied now because the caller may reuse aSourceData right after the
			// call, and the ComPtr keeps the texture alive until the work has run. The GL name is
			// read inside the lambda, since the texture's own creation may still be queued.
			RunOrQueue([texture = Microsoft::WRL::ComPtr<Texture2D>(texture), aSubresource, box = *box,
						   bytes = CopyRows(aSourceData, aSourceRowPitch, size)]()
				{ UploadTexels(texture->GetGlTexture()->value, texture->GetFormat(), aSubresource, box, bytes); });
		}
		else if (Buffer* const buffer = dynamic_cast<Buffer*>(aResource))
		{
			const D3D11_BUFFER_DESC& description = buffer->GetDescription();
			// For a buffer, left and right are byte positions: left 16 and right 48 write 32 bytes
			// at offset 16.
			const D3D11_BOX box = aBox != nullptr ? *aBox : D3D11_BOX{0, 0, 0, description.ByteWidth, 1, 1};
			const bool isConstant = (description.BindFlags & D3D11_BIND_CONSTANT_BUFFER) != 0;
			// A constant buffer is replaced as a whole, so a box is refused for it even if it
			// covers all the bytes.
			if (description.Usage != D3D11_USAGE_DEFAULT || aSubresource != 0 || (isConstant && aBox != nullptr) ||
				box.left >= box.right || box.right > description.ByteWidth)
			{
				return;
			}
			const auto* const source = static_cast<const std::uint8_t*>(aSourceData);
			RunOrQueue([buffer = Microsoft::WRL::ComPtr<Buffer>(buffer), offset = box.left,
						   bytes = std::vector<std::uint8_t>(source, source + (box.right - box.left))]()
				{ buffer->Update(offset, bytes); });
		}
	}

	void DeviceContext::GenerateMips(ID3D11ShaderResourceView* aView)
	{
		ShaderResourceView* const view = ImplementationOf<ShaderResourceView>(aView);
		if (view == nullptr || (view->GetTexture().GetDescription().MiscFlags & D3D11_RESOURCE_MISC_GENERATE_MIPS) == 0)
		{
			return;
		}
		// Works on the texture by name, so the bindings used for drawing are not disturbed.
		RunOrQueue([view = Microsoft::WRL::ComPtr<ShaderResourceView>(view)]()
			{ glGenerateTextureMipmap(view->GetImage().texture->value); });
	}

	// Enters the context before reading IsReady, so that posted compiles have had their turn.
	// Returns the GL primitive mode, or nothing if the draw has to be skipped.
	std::optional<unsigned> DeviceContext::PrepareDraw()
	{
		myGlContext->Enter();
		const std::optional<GLenum> mode = ToGl(static_cast<D3D11_PRIMITIVE_TOPOLOGY>(myTopology));
		const std::shared_ptr<GlProgram> vertexProgram = myVertexShader != nullptr ? myVertexShader->GetProgram() : nullptr;
		const std::shared_ptr<GlProgram> pixelProgram = myPixelShader != nullptr ? myPixelShader->GetProgram() : nullptr;
		// A missing vertex program refuses the draw, while a missing pixel program is allowed and
		// means depth-only drawing. A pixel program that is set but not ready refuses the draw
		// too, rather than passing for depth-only.
		if (!mode || vertexProgram == nullptr || !vertexProgram->IsReady() || (pixelProgram != nullptr && !pixelProgram->IsReady()))
		{
			return std::nullopt;
		}
		const EmptySlotObjects emptySlot{myEmptyTexture->value, myDefaultSampler->value};
		myVertexInput.Prepare(vertexProgram);
		myVertexStage.Prepare(vertexProgram, emptySlot);
		if (pixelProgram != nullptr)
		{
			myPixelStage.Prepare(pixelProgram, emptySlot);
		}
		return mode;
	}

	void DeviceContext::SetShader(ShaderStage aStage, const std::shared_ptr<GlProgram>& aProgram)
	{
		const GLbitfield stage = aStage == ShaderStage::Vertex ? GL_VERTEX_SHADER_BIT : GL_FRAGMENT_SHADER_BIT;
		// Name 0 empties the stage. It also serves for a program that is not ready, since
		// glUseProgramStages raises an error for one that has not linked.
		glUseProgramStages(myPipeline->value, stage, aProgram != nullptr && aProgram->IsReady() ? aProgram->GetName() : 0);
	}

	void DeviceContext::RunOrQueue(std::function<void()> aWork)
	{
		// Posts even on the render thread, so the work keeps its place behind earlier work such as
		// the creation of the texture it fills. Enter then gives it its turn there, while other
		// threads leave it queued.
		myGlContext->GetWorkQueue()->Post(std::move(aWork));
		if (myGlContext->IsRenderThread())
		{
			myGlContext->Enter();
		}
	}
}
