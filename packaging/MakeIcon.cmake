# Builds the program's icon from the character's own head art: the face with open eyes,
# pupils, cheeks and a grin on a rounded sky-blue tile. Run as
#   cmake -DHEAD=<assets>/Art/Skeleton/Head -DOUT=<file.svg> -P MakeIcon.cmake
# Each part keeps its own viewBox inside a nested <svg>, so the art files stay as drawn.
set(parts
  # file          x     y     width height
  "face.svg       8     14    112   100"
  "eyes_open.svg  32    34    64    34"
  "pupils.svg     32    34    64    34"
  "cheeks.svg     19    74    90    18"
  "mouth_grin.svg 39    76    50    32")
set(body "")
foreach(part ${parts})
  string(REGEX REPLACE " +" ";" fields "${part}")
  list(GET fields 0 file)
  list(GET fields 1 x)
  list(GET fields 2 y)
  list(GET fields 3 w)
  list(GET fields 4 h)
  file(READ "${HEAD}/${file}" svg)
  string(REGEX MATCH "viewBox=\"[^\"]*\"" viewbox "${svg}")
  string(REGEX REPLACE "^.*<svg[^>]*>" "" inner "${svg}")
  string(REGEX REPLACE "</svg>[ \t\r\n]*$" "" inner "${inner}")
  string(STRIP "${inner}" inner)
  string(APPEND body "  <svg x=\"${x}\" y=\"${y}\" width=\"${w}\" height=\"${h}\" ${viewbox}>${inner}</svg>\n")
endforeach()
file(WRITE "${OUT}" "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"128\" height=\"128\" viewBox=\"0 0 128 128\">\n"
  "  <rect x=\"2\" y=\"2\" width=\"124\" height=\"124\" rx=\"28\" fill=\"#4b9ff2\" stroke=\"#2a5fb0\" stroke-width=\"4\"/>\n"
  "  <circle cx=\"64\" cy=\"64\" r=\"50\" fill=\"#daf5fe\" opacity=\"0.35\"/>\n"
  "${body}</svg>\n")
