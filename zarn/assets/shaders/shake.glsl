// The whole picture trembles, along a path of simplex noise.

const float skew = 0.3333333;
const float unskew = 0.1666667;

vec3 gradientAt(vec3 corner) {
    float seed = 4096.0 * sin(dot(corner, vec3(17.0, 59.4, 15.0)));
    return fract(512.0 * vec3(seed / 8.0, seed / 64.0, seed)) - 0.5;
}

float contribution(vec3 corner, vec3 toPoint) {
    float weight = max(0.6 - dot(toPoint, toPoint), 0.0);
    weight *= weight;
    return weight * weight * dot(gradientAt(corner), toPoint);
}

float simplexNoise(vec3 at) {
    vec3 origin = floor(at + dot(at, vec3(skew)));
    vec3 within = at - origin + dot(origin, vec3(unskew));
    vec3 order = step(within.yzx, within);
    vec3 second = order * (1.0 - order.zxy);
    vec3 third = 1.0 - order.zxy * (1.0 - order);
    return 52.0 * (contribution(origin, within)
        + contribution(origin + second, within - second + unskew)
        + contribution(origin + third, within - third + 2.0 * unskew)
        + contribution(origin + 1.0, within - 1.0 + 3.0 * unskew));
}

vec4 kernel(vec2 uv) {
    vec3 along = vec3(8.0, 8.0, 8.0 * speed * time + 8.0);
    vec2 shift = vec2(simplexNoise(along), simplexNoise(along + 10.0)) * amount * 0.1;
    return vec4(picture(uv + shift).rgb, 1.0);
}
