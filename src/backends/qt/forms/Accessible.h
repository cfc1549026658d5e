#pragma once
// What assistive technology (a screen reader, through AT-SPI on Linux or the platform's own
// bridge elsewhere) is told of the forms: each form is a window named by its caption, and
// an image is a picture, named and described as its owner says. Install once, after the
// application object exists.
namespace forms {

void InstallAccessibility();

}  // namespace forms
