// A set that loses its hold: rows tear sideways and the picture rolls.

float signedHash(vec2 seed) {
    return -1.0 + 2.0 * fract(sin(dot(seed, vec2(127.1, 311.7))) * 43758.5453123);
}

float valueNoise(vec2 at) {
    vec2 cell = floor(at);
    vec2 weight = smoothstep(0.0, 1.0, fract(at));
    float near = mix(signedHash(cell), signedHash(cell + vec2(1.0, 0.0)), weight.x);
    float far = mix(signedHash(cell + vec2(0.0, 1.0)), signedHash(cell + vec2(1.0)), weight.x);
    return mix(near, far, weight.y);
}

float twoOctaves(vec2 at) {
    return valueNoise(at) / 2.0 + valueNoise(mat2(1.6, 1.2, -1.2, 1.6) * at) / 4.0;
}

vec4 kernel(vec2 uv) {
    // The picture is calm while the base would be negative, which has no such power.
    float disturbance = pow(max(1.2 * cos(time / 2.0) + 1.0, 0.0), 1.2);
    if (valueNoise(vec2(time)) * disturbance > 0.62) {
        uv.y = mod(uv.y + valueNoise(vec2(4.0 * time, 0.0)), 1.0);
    }

    vec2 row = vec2(0.0, uv.y);
    float tear = twoOctaves(7.0 * row + 10.0 * time) * 0.8 * valueNoise(row + 0.3 * time)
        + 0.02 * twoOctaves(100.0 * row + 10.0 * time);
    tear *= disturbance + signedHash(uv) * min(disturbance, 1.0);

    return vec4(picture(uv + vec2(tear * tear, 0.08 * tear)).r,
                picture(uv + vec2((tear - 0.07) * tear, 0.0)).g,
                picture(uv + vec2(tear * tear, 0.0)).b,
                1.0);
}
