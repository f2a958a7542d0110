// The vertex stage of the lit model shaders. Before including it, a shader defines SKINNED for a
// mesh posed by its joint matrices, SHADOWED to place the mesh in the light's depth map, and
// SURFACE_FRAME to pass on its tangent and binormal for normal mapping.

#include "CameraBuffer.glsl"

#include "ObjectBuffer.glsl"

#ifdef SKINNED
#include "Skinning.glsl"
#endif

#ifdef SHADOWED
#include "ShadowLightBuffer.glsl"
#endif

in vec4 POSITION0;
in vec4 COLOR0;
in vec2 TEXCOORD0;
in vec3 NORMAL0;
#ifdef SURFACE_FRAME
in vec3 TANGENT0;
in vec3 BINORMAL0;
#endif

out gl_PerVertex
{
	vec4 gl_Position;
};

layout(location = 0) out vec4 vertexColor;
layout(location = 1) out vec2 textureCoordinate;
layout(location = 2) out vec3 worldNormal;
layout(location = 3) out vec3 worldPosition;
layout(location = 4) out vec4 shadowCoordinate;
#ifdef SURFACE_FRAME
layout(location = 5) out vec3 worldTangent;
layout(location = 6) out vec3 worldBinormal;
#endif

#ifdef SHADOWED
// Where the point lands in the light's depth map (top-left texture origin) and its depth there. The
// point is first pushed along its normal by a texel and a half, so that a lit surface does not
// shadow itself where the map's texels are coarser than the slope.
vec4 ShadowCoordinate(vec3 aWorldPosition, vec3 aWorldNormal)
{
	const vec3 offset = aWorldPosition + aWorldNormal * unitsPerTexel * 1.5;
	const vec4 clip = WorldToLight(vec4(offset, 1.0)) * lightProjection;
	return vec4(clip.x * 0.5 + 0.5, 0.5 - clip.y * 0.5, clip.z, 1.0);
}
#endif

void main()
{
#ifdef SKINNED
	const mat4 model = SkinMatrix() * objectToWorld;
#else
	const mat4 model = objectToWorld;
#endif
	const vec4 world = POSITION0 * model;
	gl_Position = world * view * projection;
	vertexColor = COLOR0;
	textureCoordinate = TEXCOORD0;
	worldNormal = normalize(NORMAL0 * mat3(model));
	worldPosition = world.xyz;
#ifdef SURFACE_FRAME
	worldTangent = normalize(TANGENT0 * mat3(model));
	worldBinormal = normalize(BINORMAL0 * mat3(model));
#endif
#ifdef SHADOWED
	shadowCoordinate = ShadowCoordinate(worldPosition, worldNormal);
#else
	shadowCoordinate = vec4(0.0);
#endif
}
