-- Level 17: one view, a backdrop and a door. Pressing the door escapes the room.
level:box{name = "backdrop", x = 0, y = 0, w = 1280, h = 720, fill = "#3b4a5a", caption = "level 17"}
local door = level:box{name = "door", x = 200, y = 200, w = 160, h = 300, fill = "#8a5a2b", caption = "door"}

local escaped = false
door:on("press", function()
  if escaped then return end   -- one escape per visit, however often the door is pressed
  escaped = true
  shell.options.visible = false
  shell.incFunc()   -- the score function of this level does not save by itself
  shell.scoreFunc17()
  after(400, function()
    shell.showPage("escapepage")
  end)
end)
