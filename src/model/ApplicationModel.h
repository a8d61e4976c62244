#pragma once

// The application's model singleton. It holds no state; start-up asks for it
// so that it exists from the first command on.
class ApplicationModel
{
};
