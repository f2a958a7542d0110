// One pass of a nine-tap Gaussian blur (sigma about 2 texels) along aStep; a horizontal and a
// vertical pass make a two-dimensional blur. Samples past the edge take the edge texel.

const float ourGaussianWeights[5] = float[](0.2270270270, 0.1945945946, 0.1216216216, 0.0540540541, 0.0162162162);

vec4 GaussianBlur(sampler2D aTexture, vec2 aTextureCoordinate, ivec2 aStep)
{
	const ivec2 size = textureSize(aTexture, 0);
	const ivec2 texel = ivec2(aTextureCoordinate * vec2(size));
	vec4 sum = texelFetch(aTexture, texel, 0) * ourGaussianWeights[0];
	for (int tap = 1; tap < 5; ++tap)
	{
		sum += texelFetch(aTexture, clamp(texel + aStep * tap, ivec2(0), size - 1), 0) * ourGaussianWeights[tap];
		sum += texelFetch(aTexture, clamp(texel - aStep * tap, ivec2(0), size - 1), 0) * ourGaussianWeights[tap];
	}
	return sum;
}
