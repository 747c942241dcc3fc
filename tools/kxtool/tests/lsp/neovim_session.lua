-- kxtool lsp through Neovim's own client, headless: opens a file of a set
-- with a finding, waits for the diagnostics, asks for a definition, a hover
-- and a completion, then edits the MCR and the switching file unsaved and
-- waits for the diagnostics to follow. Written for Neovim 0.7 (start_client
-- and buf_attach_client), which later versions still run.
-- KXTOOL is the program, SAMPLES the sample set; exits 0 when all held.
local kxtool = os.getenv('KXTOOL')
local samples = os.getenv('SAMPLES')
local dir = vim.fn.tempname()
vim.fn.mkdir(dir, 'p')

local function say(text)
  io.stdout:write(text .. '\n')
end

local function read(path)
  local file = assert(io.open(path, 'rb'))
  local text = file:read('*a')
  file:close()
  return text
end

local function write(path, text)
  local file = assert(io.open(path, 'wb'))
  file:write(text)
  file:close()
end

local function check(condition, what)
  if not condition then error(what, 2) end
end

-- The line (from 0) and character of the first match of needle, plus skip.
local function find(buf, needle, skip)
  for number, line in ipairs(vim.api.nvim_buf_get_lines(buf, 0, -1, false)) do
    local at = line:find(needle, 1, true)
    if at then return number - 1, at - 1 + (skip or 0) end
  end
  error('not in the buffer: ' .. needle, 2)
end

local function ask(buf, method, line, character)
  local params = {
    textDocument = { uri = vim.uri_from_bufnr(buf) },
    position = { line = line, character = character },
  }
  local answers = vim.lsp.buf_request_sync(buf, method, params, 10000)
  check(answers ~= nil, method .. ': no answer')
  for _, answer in pairs(answers) do
    check(answer.err == nil, method .. ': ' .. vim.inspect(answer.err))
    return answer.result
  end
  error(method .. ': no client answered')
end

local function codes(buf)
  local found = {}
  for _, d in ipairs(vim.diagnostic.get(buf)) do
    local code = d.code or (d.user_data and d.user_data.lsp and d.user_data.lsp.code)
    found[#found + 1] = string.format('%d %s', d.lnum + 1, tostring(code))
  end
  table.sort(found)
  return table.concat(found, ', ')
end

local function wait_for(what, condition)
  check(vim.wait(20000, condition, 50), 'timed out waiting for ' .. what)
end

local ok, failure = pcall(function()
  -- A copy of the sample set whose MCR file routes a source that the
  -- switching file does not have.
  for _, name in ipairs({ 'kxziziziro_001.xml', 'kxziziziro_mcr_001.xml',
                          'kxziziziro_chains_001.xml' }) do
    local text = read(samples .. '/' .. name)
    if name == 'kxziziziro_mcr_001.xml' then
      text = text:gsub('<button row="0" col="0" source="99"/>',
                       '<button row="0" col="0" source="98"/>')
    end
    write(dir .. '/' .. name, text)
  end
  local mcr_path = dir .. '/kxziziziro_mcr_001.xml'
  local on_disk = read(mcr_path)

  vim.cmd('edit ' .. vim.fn.fnameescape(mcr_path))
  local mcr = vim.api.nvim_get_current_buf()
  local client = vim.lsp.start_client({
    name = 'kxtool', cmd = { kxtool, 'lsp' }, root_dir = dir,
    flags = { debounce_text_changes = 0 },
  })
  check(client ~= nil, 'the server did not start')
  vim.lsp.buf_attach_client(mcr, client)
  say('opened ' .. vim.fn.fnamemodify(mcr_path, ':t'))

  wait_for('the diagnostics', function() return #vim.diagnostic.get(mcr) > 0 end)
  say('diagnostics: ' .. codes(mcr))
  local line = find(mcr, 'source="98"')
  check(codes(mcr) == (line + 1) .. ' button-unknown-source', codes(mcr))

  -- The first button routes source 1: its definition is the <source> of the
  -- switching file.
  local l, c = find(mcr, '<button row="0" col="0" source="1"/>', 33)
  local locations = ask(mcr, 'textDocument/definition', l, c)
  check(#locations == 1, vim.inspect(locations))
  local target = vim.uri_to_fname(locations[1].uri)
  local target_line = vim.fn.readfile(target)[locations[1].range.start.line + 1]
  say('definition: ' .. vim.fn.fnamemodify(target, ':t') .. ':' ..
      (locations[1].range.start.line + 1) .. ': ' .. vim.trim(target_line))
  check(target_line:find('<source index="1" name="Studio 1"', 1, true), target_line)

  local hover = ask(mcr, 'textDocument/hover', l, 8)
  say('hover: ' .. hover.contents.value:gsub('\n+', ' / '))
  check(hover.contents.value:find('Studio 1', 1, true), hover.contents.value)

  local items = ask(mcr, 'textDocument/completion', l, c)
  local labels = {}
  for _, item in ipairs(items.items or items) do labels[#labels + 1] = item.label end
  table.sort(labels)
  say('completion: ' .. table.concat(labels, ' '))
  check(vim.tbl_contains(labels, '99') and vim.tbl_contains(labels, '10'),
        table.concat(labels, ' '))

  -- Unsaved: the button routes 99 again, and the finding goes.
  l = find(mcr, 'source="98"')
  local text = vim.api.nvim_buf_get_lines(mcr, l, l + 1, false)[1]
  vim.api.nvim_buf_set_lines(mcr, l, l + 1, false,
                             { (text:gsub('source="98"', 'source="99"')) })
  wait_for('the finding to go', function() return #vim.diagnostic.get(mcr) == 0 end)
  say('after the unsaved edit of the MCR file: no diagnostics')

  -- Unsaved in the switching file: without source 10 the MCR file's
  -- platform source and button that route it are findings of the MCR file.
  vim.cmd('edit ' .. vim.fn.fnameescape(dir .. '/kxziziziro_001.xml'))
  local switching = vim.api.nvim_get_current_buf()
  vim.lsp.buf_attach_client(switching, client)
  l = find(switching, '<source index="10" name="OB van"')
  vim.api.nvim_buf_set_lines(switching, l, l + 1, false,
                             { '    <source index="11" name="OB van" class="outside">' })
  wait_for('the MCR file to follow', function() return #vim.diagnostic.get(mcr) >= 2 end)
  say('after the unsaved edit of the switching file, the MCR file: ' .. codes(mcr))

  check(read(mcr_path) == on_disk, 'a file was written')
  vim.lsp.stop_client(client)
  wait_for('the server to stop', function() return vim.lsp.client_is_stopped(client) end)
  say('server stopped')
end)

vim.fn.delete(dir, 'rf')
if ok then
  say('neovim session: passed')
  vim.cmd('qall!')
else
  io.stderr:write('neovim session: FAILED: ' .. tostring(failure) .. '\n')
  vim.cmd('cquit 1')
end
