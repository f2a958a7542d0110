#version 450 core

// Static meshes drawn many times, each instance placed by its own world matrix (four rows in slot 1).

#include "Include/CameraBuffer.glsl"

in vec4 POSITION0;
in vec4 COLOR0;
in vec2 TEXCOORD0;
in vec3 NORMAL0;
in vec4 WORLD0;
in vec4 WORLD1;
in vec4 WORLD2;
in vec4 WORLD3;

out gl_PerVertex
{
	vec4 gl_Position;
};

layout(location = 0) out vec4 vertexColor;
layout(location = 1) out vec2 textureCoordinate;
layout(location = 2) out vec3 worldNormal;
layout(location = 3) out vec3 worldPosition;
layout(location = 4) out vec4 shadowCoordinate;

void main()
{
	const mat4 model = transpose(mat4(WORLD0, WORLD1, WORLD2, WORLD3));
	const vec4 world = POSITION0 * model;
	gl_Position = world * view * projection;
	vertexColor = COLOR0;
	textureCoordinate = TEXCOORD0;
	worldNormal = normalize(NORMAL0 * mat3(model));
	worldPosition = world.xyz;
	shadowCoordinate = vec4(0.0);
}
