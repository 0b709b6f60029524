"""Plane geometry the pictures need: insetting a polygon."""


def inset(points, d):
    """The polygon moved inwards by d on every edge (corners where the moved
    edges meet). Works for the simple outlines of the windows, convex or with
    a few dents."""
    n = len(points)
    area = sum(points[i][0] * points[(i + 1) % n][1] - points[(i + 1) % n][0] * points[i][1]
               for i in range(n))
    sign = 1 if area > 0 else -1  # which side is inside
    lines = []
    for i in range(n):
        (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
        dx, dy = x1 - x0, y1 - y0
        length = (dx * dx + dy * dy) ** 0.5
        nx, ny = -dy / length * sign, dx / length * sign
        lines.append(((x0 + nx * d, y0 + ny * d), (dx, dy)))
    out = []
    for i in range(n):
        (px, py), (ax, ay) = lines[i - 1]
        (qx, qy), (bx, by) = lines[i]
        denominator = ax * by - ay * bx
        if abs(denominator) < 1e-9:
            out.append((qx, qy))
            continue
        t = ((qx - px) * by - (qy - py) * bx) / denominator
        out.append((px + ax * t, py + ay * t))
    return out
